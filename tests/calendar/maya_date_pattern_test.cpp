#include "calendar/maya_date_pattern.h"

#include <gtest/gtest.h>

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
      {"9.12.11.5.18 14 Eznab", "the Tzolkin number runs from 1 to 13, not '14'"},
      {"9.12.11.5.18 6 Eznab 5 Uayeb", "a day of Uayeb runs from 0 to 4, not '5'"},
      {"9.12.11.5.18 6 Eznab 20 *", "a Haab day runs from 0 to 19, not '20'"},
      {"9.12.11.5.18 11 Yax 6 Eznab", "the Tzolkin date comes before the Haab date"},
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
  EXPECT_EQ(DayCountOfLongCount(Parse("9.12.11.5.18").longCount), kReading);
}

TEST(MayaDatePattern, NamesTheSmallestGroupOfPartsThatCannotGoTogether) {
  struct Case {
    const char* text;
    const char* why;  // nullptr: some day fits
  };
  constexpr Case kCases[] = {
      {"*.*.*.*.* 4 Ahau 9 Cumku", "4 Ahau and 9 Cumku"},
      {"9.12.11.5.18 6 Ahau", "9.12.11.5.18 and 6 Ahau"},
      {"9.12.11.5.18 * * 12 Yax", "9.12.11.5.18 and 12 Yax"},
      {"9.12.11.5.18 G2", "9.12.11.5.18 and G2"},
      // Ahau gives Kin 0; with Uinal 5 that is day 100 of the Tun, a G1 day.
      {"9.12.11.5.* * Ahau G3", "9.12.11.5.*, * Ahau and G3"},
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
        DayCountOfLongCount({*p.longCount[0], *p.longCount[1], *p.longCount[2], 0, 0});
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
