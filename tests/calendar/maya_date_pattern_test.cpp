#include "calendar/maya_date_pattern.h"

#include "calendar/maya_date_diagnosis.h"
#include "calendar/maya_date_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace quoravel {
namespace {

constexpr auto kColonial = Spelling::Colonial;

// 9.12.11.5.18 6 Eznab 11 Yax G1, counted from day zero.
constexpr std::int64_t kReading = 1386478;

MayaDatePattern Parse(const char* text) {
  std::string error;
  const auto pattern = ParseMayaDatePattern(text, kColonial, error);
  EXPECT_TRUE(pattern) << text << ": " << error;
  return pattern.value_or(MayaDatePattern{});
}

TEST(MayaDatePattern, ReadsEveryPartAndEveryWildcard) {
  const MayaDatePattern full = Parse("9.12.11.5.18 6 Etz'nab 11 Yax G1");
  EXPECT_EQ(full.longCount, (LongCountPattern{9, 12, 11, 5, 18}));
  EXPECT_TRUE(full.hasTzolkin && full.hasHaab && full.hasLord);
  EXPECT_EQ(full.tzolkinNumber, 6);
  EXPECT_EQ(full.tzolkinSign, 17);
  EXPECT_EQ(full.haabDay, 11);
  EXPECT_EQ(full.haabMonth, 9);
  EXPECT_EQ(full.lord, 1);
  EXPECT_FALSE(HasWildcard(full));

  const MayaDatePattern gaps = Parse("*.12.*.5.* * Etznab 11 * g*");
  EXPECT_EQ(gaps.longCount, (LongCountPattern{std::nullopt, 12, std::nullopt, 5, std::nullopt}));
  EXPECT_EQ(gaps.tzolkinNumber, std::nullopt);
  EXPECT_EQ(gaps.haabMonth, std::nullopt);
  EXPECT_TRUE(gaps.hasLord);
  EXPECT_EQ(gaps.lord, std::nullopt);
  EXPECT_TRUE(HasWildcard(gaps));
  EXPECT_EQ(PatternText(gaps, kColonial), "*.12.*.5.* * Eznab 11 * G*");

  // A lone pair is told apart by its name; "* *" is the Tzolk'in date.
  EXPECT_TRUE(Parse("9.12.11.5.18 11 Yax").hasHaab);
  EXPECT_FALSE(Parse("9.12.11.5.18 11 Yax").hasTzolkin);
  EXPECT_TRUE(Parse("9.12.11.5.18 * *").hasTzolkin);
  EXPECT_TRUE(Parse("9.12.11.5.18 G*").hasLord);
  EXPECT_FALSE(Parse("13.0.0.0.0").hasTzolkin);
}

// The forms a transcription writes beyond B.K.T.U.K: places above the
// Baktun, a month's seating and a Calendar Round without its Long Count.
TEST(MayaDatePattern, ReadsLongerCountsSeatingsAndLoneRounds) {
  struct Case {
    const char* text;
    std::int64_t dayCount;  // a day that fits
    std::int64_t other;     // a day that does not
    const char* written;
  };
  const Case kCases[] = {
      // 1.0.0.0.0.8 5 Lamat 1 Mol: 2,880,008 days after the creation, not
      // the 0.0.0.0.8 of the current era.
      {"1.0.0.0.0.8 5 Lamat 1 Mol", 2880008, 8, "1.0.0.0.0.8 5 Lamat 1 Mol"},
      {"0.9.12.11.5.18", kReading, kReading + 2880000, "0.9.12.11.5.18"},
      // 20 Ceh is the seating of Mac, 0 Mac; 20 Cumku is 0 Uayeb.
      {"9.8.11.6.12 2 Eb 20 Ceh", 1357692, 1357693, "9.8.11.6.12 2 Eb 0 Mac"},
      {"3 Eb 20 Cumku", 12, 13, "*.*.*.*.* 3 Eb 0 Uayeb"},
      {"2 Eb 20 Ceh G6", 1357692, 1357692 + 18980 * 2, "*.*.*.*.* 2 Eb 0 Mac G6"},
  };
  for (const Case& c : kCases) {
    const MayaDatePattern pattern = Parse(c.text);
    EXPECT_EQ(PatternText(pattern, kColonial), c.written);
    EXPECT_TRUE(Fits(pattern, MayaDateOf(c.dayCount))) << c.text;
    EXPECT_FALSE(Fits(pattern, MayaDateOf(c.other))) << c.text;
  }
  // A day of a later era is written with its places above the Baktun.
  EXPECT_EQ(MayaDateText(MayaDateOf(2880008), kColonial), "1.0.0.0.0.8 5 Lamat 1 Mol G8");
}

TEST(MayaDatePattern, RefusesWhatAnInscriptionCannotSay) {
  struct Case {
    const char* text;
    const char* error;
  };
  constexpr Case kCases[] = {
      {"", ""},
      {"9.12.11.5", "'9.12.11.5' is not a Long Count of the form B.K.T.U.K such as 9.12.11.5.18"},
      {"9.12..5.18", "'9.12..5.18' is not a Long Count of the form B.K.T.U.K such as 9.12.11.5.18"},
      {"9.12.11.18.0", "Uinal runs from 0 to 17, not '18'"},
      {"20.0.0.0.0", "Baktun runs from 0 to 19, not '20'"},
      {"9.12.11.5.x", "'x' is neither a number nor *"},
      {"99999999999999999999.0.0.0.0",
       "Baktun runs from 0 to 19; '99999999999999999999' is too large"},
      {"9.12.11.5.18 14 Eznab", "the Tzolkin number runs from 1 to 13, not '14'"},
      {"9.12.11.5.18 6 Eznab 5 Uayeb", "a day of Uayeb runs from 0 to 4, not '5'"},
      {"9.12.11.5.18 6 Eznab 20 Uayeb", "a day of Uayeb runs from 0 to 4, not '20'"},
      {"9.12.11.5.18 6 Eznab 21 Yax", "a day of Yax runs from 0 to 19, not '21'"},
      {"*.9.12.11.5.18", "'*.9.12.11.5.18': the places above the Baktun take digits only, not *"},
      {"20.9.12.11.5.18", "a place above the Baktun runs from 0 to 19, not '20'"},
      {"1..9.12.11.5.18", "'1..9.12.11.5.18' is not a Long Count of the form B.K.T.U.K such as "
                          "9.12.11.5.18"},
      {"6 Eznab 11", ""},
      {"Eznab", ""},
      {"9.12.11.5.18 6 Eznab 20 *", "a Haab day runs from 0 to 19, not '20'"},
      {"9.12.11.5.18 11 Yax 6 Eznab", "the Tzolkin date must come first, and only once"},
      {"9.12.11.5.18 6 Etznub", "unknown day sign 'Etznub'; did you mean Eznab?"},
      {"9.12.11.5.18 6 Eznab 11 Yaxx", "unknown month 'Yaxx'; did you mean Yax?"},
      {"9.12.11.5.18 6 Eznab G10", "the Lord of the Night is G1 to G9 or G*, not 'G10'"},
      {"9.12.11.5.18 6 Eznab G0", "the Lord of the Night is G1 to G9 or G*, not 'G0'"},
      {"9.12.11.5.18 6", ""},
      {"9.12.11.5.18 6 Eznab 11", ""},
      {"9.12.11.5.18 G1 6 Eznab", ""},
  };
  for (const Case& c : kCases) {
    std::string error;
    EXPECT_FALSE(ParseMayaDatePattern(c.text, kColonial, error)) << c.text;
    EXPECT_FALSE(error.empty()) << c.text;
    if (*c.error) {
      EXPECT_EQ(error, c.error) << c.text;
    }
  }
}

// A Calendar Round alone is read by the same rules as the same parts of a
// whole pattern.
TEST(RoundPattern, ParsesFullAndPartialRoundsInEitherSpelling) {
  struct Case {
    const char* text;
    PatternValue number, sign, day, month;
  };
  const Case kCases[] = {
      {"4 ahau  8 CUMKU", 4, 19, 8, 17},
      {"4 Ajaw 8 Kumk'u", 4, 19, 8, 17},
      {"13 Imix", 13, 0, std::nullopt, std::nullopt},
      {"4 Uayeb", std::nullopt, std::nullopt, 4, 18},
      {"0 K'ank'in", std::nullopt, std::nullopt, 0, 13},
      {"4 * * Cumku", 4, std::nullopt, std::nullopt, 17},
  };
  for (const Case& c : kCases) {
    std::string error;
    const auto pattern = ParseRoundPattern(c.text, kColonial, error);
    ASSERT_TRUE(pattern) << c.text << ": " << error;
    EXPECT_EQ(pattern->longCount, LongCountPattern{}) << c.text;
    EXPECT_FALSE(pattern->hasLord) << c.text;
    EXPECT_EQ(pattern->hasTzolkin, c.number || c.sign) << c.text;
    EXPECT_EQ(pattern->tzolkinNumber, c.number) << c.text;
    EXPECT_EQ(pattern->tzolkinSign, c.sign) << c.text;
    EXPECT_EQ(pattern->hasHaab, c.day || c.month) << c.text;
    EXPECT_EQ(pattern->haabDay, c.day) << c.text;
    EXPECT_EQ(pattern->haabMonth, c.month) << c.text;
  }
}

TEST(RoundPattern, RefusesMalformedRoundsWithAMessageThatSaysWhy) {
  struct Case {
    const char* text;
    Spelling spelling;
    const char* error;
  };
  const Case kCases[] = {
      {"", kColonial,
       "expected a Calendar Round such as \"4 Ahau 8 Cumku\", \"4 Ahau\" or \"8 Cumku\", not ''"},
      {"4 Ahau 8", kColonial,
       "expected a Calendar Round such as \"4 Ahau 8 Cumku\", \"4 Ahau\" or \"8 Cumku\", not "
       "'4 Ahau 8'"},
      {"9.12.11.5.18 4 Ahau", kColonial, ""},
      {"4 Ahau 8 Cumku G9", kColonial, ""},
      {"14 Ahau", kColonial, "the Tzolkin number runs from 1 to 13, not '14'"},
      {"0 Ahau", kColonial, "the Tzolkin number runs from 1 to 13, not '0'"},
      {"5 Uayeb", kColonial, "a day of Uayeb runs from 0 to 4, not '5'"},
      {"5 Uayeb", Spelling::Modern, "a day of Wayeb runs from 0 to 4, not '5'"},
      {"x Ahau", kColonial, "'x' is neither a number nor *"},
      {"+4 Ahau", kColonial, "'+4' is neither a number nor *"},
      {"8 Cumku 4 Ahau", kColonial, "the Tzolkin date must come first, and only once"},
      {"4 Ahau 5 Imix", kColonial, "the Tzolkin date must come first, and only once"},
      {"1 Pop 2 Uo", kColonial, "the Tzolkin date must come first, and only once"},
      {"4 Ahaw", kColonial, "unknown day sign 'Ahaw'; did you mean Ahau?"},
      {"4 Ahaw", Spelling::Modern, "unknown day sign 'Ahaw'; did you mean Ajaw?"},
      {"8 Cumkuu", kColonial, "unknown month 'Cumkuu'; did you mean Cumku?"},
      {"4 Ahaw 8 Cumku", kColonial, "unknown day sign 'Ahaw'; did you mean Ahau?"},
      {"4 Ahau 8 Kumkuu", Spelling::Modern, "unknown month 'Kumkuu'; did you mean Kumk'u?"},
  };
  for (const Case& c : kCases) {
    std::string error;
    EXPECT_FALSE(ParseRoundPattern(c.text, c.spelling, error)) << c.text;
    EXPECT_FALSE(error.empty()) << c.text;
    if (*c.error) {
      EXPECT_EQ(error, c.error) << c.text;
    }
  }
}

TEST(RoundPattern, OnlyRoundsWhoseSignAndMonthDayAgreeCanFit) {
  std::string error;
  const MayaDatePattern creation = *ParseRoundPattern("4 Ahau 8 Cumku", kColonial, error);
  EXPECT_EQ(NeverFitsMessage("4 Ahau 8 Cumku", creation, kColonial), std::nullopt);
  EXPECT_TRUE(Fits(creation, MayaDateOf(0)));
  EXPECT_FALSE(Fits(creation, MayaDateOf(1)));
  EXPECT_TRUE(Fits(creation, MayaDateOf(18980)));
  const MayaDatePattern never = *ParseRoundPattern("4 Ahau 9 Cumku", kColonial, error);
  EXPECT_EQ(NeverFitsMessage("4 ahau 9 cumku", never, kColonial),
            "'4 ahau 9 cumku' can never fit: Ahau days fall on days 3, 8, 13 or 18 of a Haab "
            "month only");
  EXPECT_EQ(NeverFitsMessage("4 Ajaw 9 Kumk'u", never, Spelling::Modern),
            "'4 Ajaw 9 Kumk'u' can never fit: Ajaw days fall on days 3, 8, 13 or 18 of a Haab "
            "month only");
}

TEST(MayaDatePattern, AWildcardInAnyPositionStillFitsTheDay) {
  const MayaDate day = MayaDateOf(kReading);
  for (const char* text :
       {"9.12.11.5.18 6 Eznab 11 Yax G1", "*.12.11.5.18 6 Eznab 11 Yax G1",
        "9.*.11.5.18 6 Eznab 11 Yax G1", "9.12.*.5.18 6 Eznab 11 Yax G1",
        "9.12.11.*.18 6 Eznab 11 Yax G1", "9.12.11.5.* 6 Eznab 11 Yax G1",
        "9.12.11.5.18 * Eznab 11 Yax G1", "9.12.11.5.18 6 * 11 Yax G1",
        "9.12.11.5.18 6 Eznab * Yax G1", "9.12.11.5.18 6 Eznab 11 * G1",
        "9.12.11.5.18 6 Eznab 11 Yax G*", "*.*.*.*.* * * * * G*", "9.12.11.5.18"}) {
    EXPECT_TRUE(Fits(Parse(text), day)) << text;
  }
  for (const char* text :
       {"8.12.11.5.18", "9.12.11.5.17 6 Eznab", "9.12.11.5.18 7 Eznab", "9.12.11.5.18 6 Ahau",
        "9.12.11.5.18 * * 12 Yax", "9.12.11.5.18 * * 11 Pop", "9.12.11.5.18 G2"}) {
    EXPECT_FALSE(Fits(Parse(text), day)) << text;
  }
  EXPECT_EQ(MayaDateText(day, kColonial), "9.12.11.5.18 6 Eznab 11 Yax G1");
  EXPECT_EQ(MayaDateText(day, Spelling::Modern), "9.12.11.5.18 6 Etz'nab 11 Yax G1");
  EXPECT_EQ(ValueOfLongCount(Parse("9.12.11.5.18").longCount), kReading);
}

TEST(MayaDatePattern, NamesTheSmallestGroupOfPartsThatCannotGoTogether) {
  struct Case {
    const char* text;
    const char* why;  // nullptr: some day fits
  };
  constexpr Case kCases[] = {
      // Where two parts clash, what goes with one of them.
      {"*.*.*.*.* 4 Ahau 9 Cumku", "Ahau days fall on days 3, 8, 13 or 18 of a Haab month only"},
      {"*.*.*.*.* * Imix 3 Uayeb", "Imix days fall on days 4, 9, 14 or 19 of a Haab month only"},
      {"9.12.11.5.18 6 Ahau", "a Long Count with Kin 18 falls on Eznab days only"},
      {"9.12.11.5.18 * * 12 Yax",
       "a Long Count with Kin 18 falls on days 1, 6, 11 or 16 of a Haab month only"},
      {"9.12.11.5.18 G2", "a Long Count with Uinal 5 and Kin 18 falls on G1 only"},
      // Ahau gives Kin 0; with Uinal 5 that is day 100 of the Tun, a G1 day.
      {"9.12.11.5.* * Ahau G3", "no day has 9.12.11.5.*, * Ahau and G3"},
      {"9.12.11.5.* * Ahau G1", nullptr},
      // The Tzolk'in number and the Haab' month never clash with the Long
      // Count: 20 Baktuns later they fall differently.
      {"9.12.11.5.18 7 Eznab 11 Yax", nullptr},
      {"9.12.11.5.18 6 Eznab 11 Yax G1", nullptr},
      {"*.*.*.*.* * * * * G*", nullptr},
  };
  for (const Case& c : kCases) {
    const auto why = WhyItNeverFits(Parse(c.text), kColonial);
    if (c.why) {
      EXPECT_EQ(why, std::string(c.why)) << c.text;
    } else {
      EXPECT_EQ(why, std::nullopt) << c.text;
    }
  }
}

// For every day sign, the Haab days its message lists are those on which a
// plain search of four Haab years finds the sign.
TEST(MayaDatePattern, TheHaabDaysListedForASignAreThoseItFallsOn) {
  for (std::int32_t sign = 0; sign < 20; ++sign) {
    std::vector<std::int32_t> days;
    for (std::int64_t n = 0; n < 4 * 365; ++n) {
      const MayaDate date = MayaDateOf(n);
      if (date.tzolkin.sign == sign &&
          std::find(days.begin(), days.end(), date.haab.day) == days.end()) {
        days.push_back(date.haab.day);
      }
    }
    std::sort(days.begin(), days.end());
    ASSERT_EQ(days.size(), 4u);
    const std::int32_t missing = (days[0] + 1) % 20;  // a day the sign never falls on
    MayaDatePattern p;
    p.hasTzolkin = p.hasHaab = true;
    p.tzolkinSign = sign;
    p.haabDay = missing;
    const std::string name(TzolkinName(sign, kColonial));
    EXPECT_EQ(WhyItNeverFits(p, kColonial),
              name + " days fall on days " + std::to_string(days[0]) + ", " +
                  std::to_string(days[1]) + ", " + std::to_string(days[2]) + " or " +
                  std::to_string(days[3]) + " of a Haab month only");
    p.haabDay = days[2];
    EXPECT_EQ(WhyItNeverFits(p, kColonial), std::nullopt) << name;
  }
}

// Whether a pattern can fit, against a plain search: with the Baktun, Katun
// and Tun given, every day that can fit lies within 949 great cycles of
// 2,880,000 days of the first one (949 = 13 x 73, the Tzolk'in number's and
// the Haab' date's cycles that 2,880,000 does not divide).
TEST(MayaDatePattern, CanFitAgreesWithASearchOfEveryCandidateDay) {
  std::mt19937 random(683);
  auto maybe = [&](std::int32_t low, std::int32_t high) -> PatternValue {
    if (random() % 2 == 0) return std::nullopt;
    return static_cast<std::int32_t>(low + random() % (high - low + 1));
  };
  int neverFit = 0;
  for (int i = 0; i < 60; ++i) {
    MayaDatePattern p;
    p.longCount = {static_cast<std::int32_t>(random() % 20),
                   static_cast<std::int32_t>(random() % 20),
                   static_cast<std::int32_t>(random() % 20), maybe(0, 17), maybe(0, 19)};
    p.hasTzolkin = p.hasHaab = p.hasLord = true;
    p.tzolkinNumber = maybe(1, 13);
    p.tzolkinSign = maybe(0, 19);
    p.haabMonth = maybe(0, 17);
    p.haabDay = maybe(0, 19);
    p.lord = maybe(1, 9);

    bool found = false;
    const std::int64_t above =
        ValueOfLongCount({*p.longCount[0], *p.longCount[1], *p.longCount[2], 0, 0});
    for (std::int64_t cycle = 0; cycle < 949 && !found; ++cycle) {
      for (std::int64_t low = 0; low < 360 && !found; ++low) {
        found = Fits(p, MayaDateOf(above + low + cycle * 2880000));
      }
    }
    EXPECT_EQ(WhyItNeverFits(p, kColonial).has_value(), !found) << PatternText(p, kColonial);
    neverFit += found ? 0 : 1;
  }
  // The random patterns include both kinds.
  EXPECT_GT(neverFit, 0);
  EXPECT_LT(neverFit, 60);
}

}  // namespace
}  // namespace quoravel
