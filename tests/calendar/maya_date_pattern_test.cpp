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
  MayaDateProblem problem;
  const auto pattern = ParseMayaDatePattern(text, problem);
  EXPECT_TRUE(pattern) << text << ": problem " << static_cast<int>(problem.kind);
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
  constexpr PatternValue kAny;
  EXPECT_EQ(gaps.longCount, (LongCountPattern{kAny, 12, kAny, 5, kAny}));
  EXPECT_EQ(gaps.tzolkinNumber, kAny);
  EXPECT_EQ(gaps.haabMonth, kAny);
  EXPECT_TRUE(gaps.hasLord);
  EXPECT_EQ(gaps.lord, kAny);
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

// Each refusal says what it is and where; the programs word it (their
// lines are tested with the wording).
// An eroded place may be read as a range or a list of what it can be.
TEST(MayaDatePattern, RangesAndListsOfWhatAPlaceCanBe) {
  const MayaDate reading = MayaDateOf(kReading);  // 9.12.11.5.18 6 Eznab 11 Yax G1
  const struct {
    const char* text;
    bool fits;
    const char* written;
  } kCases[] = {
      {"9.10-14.*.*.* 6 Eznab 11 Yax", true, "9.10-14.*.*.* 6 Eznab 11 Yax"},
      {"9.12.{11,12}.*.*", true, "9.12.11-12.*.*"},
      {"9.12.{10,12,14-16}.*.*", false, "9.12.{10,12,14-16}.*.*"},
      {"9.13-19.*.*.*", false, "9.13-19.*.*.*"},
      {"9.12.11.5.18 5-7 Eznab {1,11} Yax G{1,9}", true, "9.12.11.5.18 5-7 Eznab {1,11} Yax G{1,9}"},
  };
  for (const auto& c : kCases) {
    const MayaDatePattern pattern = Parse(c.text);
    EXPECT_EQ(Fits(pattern, reading), c.fits) << c.text;
    EXPECT_EQ(PatternText(pattern, kColonial), c.written) << c.text;
    EXPECT_TRUE(HasWildcard(pattern)) << c.text;
  }
  using Range = CountPlaceProblem::Kind;
  const struct {
    const char* text;
    Range range;
  } kRefused[] = {
      {"9.14-10.*.*.*", Range::EmptyRange}, {"9.10-24.*.*.*", Range::OutOfRange},
      {"9.{}.*.*.*", Range::NotANumber},    {"9.{1,,2}.*.*.*", Range::NotANumber},
      {"9.1-.*.*.*", Range::NotANumber},    {"9.12.11.18-19.0", Range::OutOfRange},
  };
  for (const auto& c : kRefused) {
    MayaDateProblem problem;
    EXPECT_FALSE(ParseMayaDatePattern(c.text, problem)) << c.text;
    EXPECT_EQ(problem.kind, MayaDateProblem::Kind::BadPlace) << c.text;
    EXPECT_EQ(problem.place.kind, c.range) << c.text;
  }
  // The places above the Baktun name one era.
  MayaDateProblem problem;
  EXPECT_FALSE(ParseMayaDatePattern("0-1.9.12.11.5.18", problem));
  EXPECT_EQ(problem.kind, MayaDateProblem::Kind::WildcardAboveBaktun);
}

// The creation, and the end of every era before it, is written 13.0.0.0.0;
// the days of the later eras with their places above the Baktun.
TEST(MayaDatePattern, LongCountsAreWrittenAsTheInscriptionsWriteThem) {
  const struct {
    std::int64_t dayCount;
    const char* written;
  } kCases[] = {
      {0, "13.0.0.0.0"},           {-1, "12.19.19.17.19"},       {1, "0.0.0.0.1"},
      {-1872000, "13.0.0.0.0"},    {-1871999, "0.0.0.0.1"},      {kReading, "9.12.11.5.18"},
      {2880000, "1.0.0.0.0.0"},    {2880008, "1.0.0.0.0.8"},     {57600000, "1.0.0.0.0.0.0"},
  };
  for (const auto& c : kCases) EXPECT_EQ(WrittenLongCountText(c.dayCount), c.written) << c.dayCount;
  EXPECT_EQ(MayaDateText(MayaDateOf(0), kColonial), "13.0.0.0.0 4 Ahau 8 Cumku G9");
  // Either way of writing the creation finds it; 13.0.0.0.0 finds the end
  // of each era before it too.
  for (const char* text : {"13.0.0.0.0 4 Ahau 8 Cumku", "0.0.0.0.0 4 Ahau 8 Cumku"}) {
    EXPECT_TRUE(Fits(Parse(text), MayaDateOf(0))) << text;
  }
  EXPECT_TRUE(Fits(Parse("13.0.0.0.0"), MayaDateOf(-1872000)));
  EXPECT_FALSE(Fits(Parse("13.0.0.0.0"), MayaDateOf(-1872001)));
  EXPECT_EQ(DayCountsWithLongCount(1872000, -2000000, 2000000),
            (std::vector<std::int64_t>{-1872000, 0, 1872000}));
}

TEST(MayaDatePattern, RefusesWhatAnInscriptionCannotSay) {
  using Kind = MayaDateProblem::Kind;
  using Place = CountPlace::Kind;
  using Range = CountPlaceProblem::Kind;
  struct Case {
    const char* text;
    Kind kind;
    const char* typed;
    Place place = Place::LongCountUnit;
    Range range = Range::NotANumber;
    std::int32_t max = 0;
  };
  const Case kCases[] = {
      {"", Kind::NothingGiven, ""},
      {"9.12.11.5", Kind::NotALongCount, "9.12.11.5"},
      {"9.12..5.18", Kind::NotALongCount, "9.12..5.18"},
      {"9.12.11.18.0", Kind::BadPlace, "18", Place::LongCountUnit, Range::OutOfRange, 17},
      {"20.0.0.0.0", Kind::BadPlace, "20", Place::LongCountUnit, Range::OutOfRange, 19},
      {"9.12.11.5.x", Kind::BadPlace, "x", Place::LongCountUnit, Range::NotANumber, 19},
      {"99999999999999999999.0.0.0.0", Kind::BadPlace, "99999999999999999999",
       Place::LongCountUnit, Range::TooLarge, 19},
      {"9.12.11.5.18 14 Eznab", Kind::BadPlace, "14", Place::TzolkinNumber, Range::OutOfRange, 13},
      {"9.12.11.5.18 6 Eznab 5 Uayeb", Kind::BadPlace, "5", Place::HaabDay, Range::OutOfRange, 4},
      {"*.9.12.11.5.18", Kind::WildcardAboveBaktun, "*.9.12.11.5.18"},
      {"20.9.12.11.5.18", Kind::BadPlace, "20", Place::AboveBaktun, Range::OutOfRange, 19},
      {"1..9.12.11.5.18", Kind::NotALongCount, "1..9.12.11.5.18"},
      {"6 Eznab 11", Kind::NotAPattern, "6 Eznab 11"},
      {"9.12.11.5.18 11 Yax 6 Eznab", Kind::TzolkinNotFirst, "Yax"},
      {"9.12.11.5.18 6 Etznub", Kind::UnknownDaySign, "Etznub"},
      {"9.12.11.5.18 6 Eznab 11 Yaxx", Kind::UnknownMonth, "Yaxx"},
      {"9.12.11.5.18 6 Eznab G10", Kind::BadLord, "G10"},
      {"9.12.11.5.18 6", Kind::WordsAfterCount, "9.12.11.5.18 6"},
      {"9.12.11.5.18 G1 6 Eznab", Kind::WordsAfterCount, "9.12.11.5.18 G1 6 Eznab"},
  };
  for (const Case& c : kCases) {
    MayaDateProblem problem;
    EXPECT_FALSE(ParseMayaDatePattern(c.text, problem)) << c.text;
    EXPECT_EQ(problem.kind, c.kind) << c.text;
    EXPECT_EQ(problem.typed, c.typed) << c.text;
    if (c.kind != Kind::BadPlace) continue;
    EXPECT_EQ(problem.place.place.kind, c.place) << c.text;
    EXPECT_EQ(problem.place.kind, c.range) << c.text;
    EXPECT_EQ(problem.place.max, c.max) << c.text;
  }
  // The place names its unit, and a Haab' day its month; a name is
  // refused with the nearest one.
  MayaDateProblem problem;
  ParseMayaDatePattern("9.12.11.18.0", problem);
  EXPECT_STREQ(LongCountUnitName(problem.place.place.unit), "Uinal");
  ParseMayaDatePattern("9.12.11.5.18 6 Eznab 21 Yax", problem);
  EXPECT_EQ(problem.place.place.month, 9);
  ParseMayaDatePattern("9.12.11.5.18 6 Etznub", problem);
  EXPECT_EQ(problem.nearest, 17);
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
      {"13 Imix", 13, 0, {}, {}},
      {"4 Uayeb", {}, {}, 4, 18},
      {"0 K'ank'in", {}, {}, 0, 13},
      {"4 * * Cumku", 4, {}, {}, 17},
  };
  for (const Case& c : kCases) {
    MayaDateProblem problem;
    const auto pattern = ParseRoundPattern(c.text, problem);
    ASSERT_TRUE(pattern) << c.text;
    EXPECT_EQ(pattern->longCount, LongCountPattern{}) << c.text;
    EXPECT_FALSE(pattern->hasLord) << c.text;
    EXPECT_EQ(pattern->hasTzolkin, !(c.number.IsAny() && c.sign.IsAny())) << c.text;
    EXPECT_EQ(pattern->tzolkinNumber, c.number) << c.text;
    EXPECT_EQ(pattern->tzolkinSign, c.sign) << c.text;
    EXPECT_EQ(pattern->hasHaab, !(c.day.IsAny() && c.month.IsAny())) << c.text;
    EXPECT_EQ(pattern->haabDay, c.day) << c.text;
    EXPECT_EQ(pattern->haabMonth, c.month) << c.text;
  }
}

TEST(RoundPattern, RefusesMalformedRoundsAndSaysWhy) {
  using Kind = MayaDateProblem::Kind;
  const struct {
    const char* text;
    Kind kind;
  } kCases[] = {
      {"", Kind::NotARound},
      {"4 Ahau 8", Kind::NotARound},
      {"9.12.11.5.18 4 Ahau", Kind::NotARound},
      {"4 Ahau 8 Cumku G9", Kind::NotARound},
      {"14 Ahau", Kind::BadPlace},
      {"x Ahau", Kind::BadPlace},
      {"8 Cumku 4 Ahau", Kind::TzolkinNotFirst},
      {"4 Ahau 5 Imix", Kind::TzolkinNotFirst},
      {"8 Cumkuu", Kind::UnknownMonth},
  };
  for (const auto& c : kCases) {
    MayaDateProblem problem;
    EXPECT_FALSE(ParseRoundPattern(c.text, problem)) << c.text;
    EXPECT_EQ(problem.kind, c.kind) << c.text;
  }
}

TEST(RoundPattern, OnlyRoundsWhoseSignAndMonthDayAgreeCanFit) {
  MayaDateProblem problem;
  const MayaDatePattern creation = *ParseRoundPattern("4 Ahau 8 Cumku", problem);
  EXPECT_EQ(WhyItNeverFits(creation), std::nullopt);
  EXPECT_TRUE(Fits(creation, MayaDateOf(0)));
  EXPECT_FALSE(Fits(creation, MayaDateOf(1)));
  EXPECT_TRUE(Fits(creation, MayaDateOf(18980)));
  const MayaDatePattern never = *ParseRoundPattern("4 Ahau 9 Cumku", problem);
  NeverFits why;
  why.kind = NeverFits::Kind::SignFallsOnHaabDays;
  why.values = {3, 8, 13, 18};
  why.sign = 19;
  EXPECT_EQ(WhyItNeverFits(never), why);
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
  using Kind = NeverFits::Kind;
  // Ahau gives Kin 0; with Uinal 5 that is day 100 of the Tun, a G1 day.
  const auto ahau = WhyItNeverFits(Parse("9.12.11.5.* * Ahau G3"));
  ASSERT_TRUE(ahau);
  EXPECT_EQ(ahau->kind, Kind::NoDayHasParts);
  EXPECT_EQ(ahau->parts, unsigned{kLongCountPart | kTzolkinPart | kLordPart});
  const auto lord = WhyItNeverFits(Parse("9.12.11.5.18 G2"));
  ASSERT_TRUE(lord);
  EXPECT_EQ(lord->kind, Kind::UinalKinFallOnLords);
  EXPECT_EQ(lord->values, (std::vector<std::int32_t>{1}));
  EXPECT_EQ(WhyItNeverFits(Parse("9.12.11.5.18 6 Ahau"))->kind, Kind::KinFallsOnSign);
  EXPECT_EQ(WhyItNeverFits(Parse("9.12.11.5.18 * * 12 Yax"))->kind, Kind::KinFallsOnHaabDays);
  // The Tzolk'in number and the Haab' month never clash with the Long
  // Count: 20 Baktuns later they fall differently.
  for (const char* fits : {"9.12.11.5.* * Ahau G1", "9.12.11.5.18 7 Eznab 11 Yax",
                           "9.12.11.5.18 6 Eznab 11 Yax G1", "*.*.*.*.* * * * * G*"}) {
    EXPECT_EQ(WhyItNeverFits(Parse(fits)), std::nullopt) << fits;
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
    NeverFits why;
    why.kind = NeverFits::Kind::SignFallsOnHaabDays;
    why.values = days;
    why.sign = sign;
    EXPECT_EQ(WhyItNeverFits(p), why) << sign;
    p.haabDay = days[2];
    EXPECT_EQ(WhyItNeverFits(p), std::nullopt) << sign;
  }
}

// Whether a pattern can fit, against a plain search: with the Baktun, Katun
// and Tun given, every day that can fit lies within 949 great cycles of
// 2,880,000 days of the first one (949 = 13 x 73, the Tzolk'in number's and
// the Haab' date's cycles that 2,880,000 does not divide).
TEST(MayaDatePattern, CanFitAgreesWithASearchOfEveryCandidateDay) {
  std::mt19937 random(683);
  auto maybe = [&](std::int32_t low, std::int32_t high) -> PatternValue {
    if (random() % 2 == 0) return {};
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
        ValueOfLongCount({p.longCount[0], p.longCount[1], p.longCount[2], 0, 0});
    for (std::int64_t cycle = 0; cycle < 949 && !found; ++cycle) {
      for (std::int64_t low = 0; low < 360 && !found; ++low) {
        found = Fits(p, MayaDateOf(above + low + cycle * 2880000));
      }
    }
    EXPECT_EQ(WhyItNeverFits(p).has_value(), !found) << PatternText(p, kColonial);
    neverFit += found ? 0 : 1;
  }
  // The random patterns include both kinds.
  EXPECT_GT(neverFit, 0);
  EXPECT_LT(neverFit, 60);
}

}  // namespace
}  // namespace quoravel
