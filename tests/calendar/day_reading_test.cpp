#include "calendar/day_reading.h"

#include <gtest/gtest.h>

#include "calendar/correlation.h"

namespace quoravel {
namespace {

// Pakal's accession: 0615-07-27 Gregorian, 0615-07-24 Julian.
constexpr std::int64_t kPakal = 1945891;

Reckoning ReckonedIn(CivilCalendar calendar) {
  Reckoning reckoning;
  reckoning.calendar = calendar;
  reckoning.correlation = kGmtCorrelation;
  return reckoning;
}

TEST(DayReading, EveryFormOfOneDayReadsAsThatDay) {
  struct Case {
    const char* text;
    CivilCalendar calendar;
  };
  constexpr auto G = CivilCalendar::Gregorian;
  constexpr auto J = CivilCalendar::Julian;
  constexpr Case kCases[] = {
      {"0615-07-27", G},
      {"0615-07-24", J},
      {"9.9.2.4.8", G},
      {"9.9.2.4.8", J},
      {"9.9.2.4.8 5 Lamat 1 Mol", G},
      {"9.9.2.4.8 5 Lamat 1 Mol G7", J},
      {"0.9.9.2.4.8", G},  // the era written out
      {"jdn:1945891", G},
  };
  for (const Case& c : kCases) {
    const DayReading reading = ReadDay(c.text, ReckonedIn(c.calendar));
    EXPECT_EQ(reading.problem, DayProblem::None) << c.text;
    EXPECT_EQ(reading.julianDayNumber, kPakal) << c.text;
  }
}

TEST(DayReading, ALongCountOfManyDaysIsReadInTheCurrentEraAndSaysSo) {
  const DayReading alone = ReadDay("9.9.2.4.8", ReckonedIn(CivilCalendar::Gregorian));
  EXPECT_EQ(alone.longCount, "9.9.2.4.8");
  EXPECT_EQ(alone.otherDays, 3u);  // in -9636, -4510 and 8500
  EXPECT_TRUE(alone.currentEra);
  // Its Calendar Round picks one day: the one of 8500, no other has it.
  const DayReading later =
      ReadDay("9.9.2.4.8 11 Lamat 11 Muan", ReckonedIn(CivilCalendar::Gregorian));
  EXPECT_EQ(later.problem, DayProblem::None);
  EXPECT_EQ(DayText(later.julianDayNumber, CivilCalendar::Gregorian), "8500-09-27");
  EXPECT_EQ(later.otherDays, 0u);
  EXPECT_FALSE(later.currentEra);
}

TEST(DayReading, EachRefusalHasItsProblem) {
  struct Case {
    const char* text;
    DayProblem problem;
  };
  const Case kCases[] = {
      {"zwei", DayProblem::NotADay},
      {"", DayProblem::NotADay},
      {"10000-01-01", DayProblem::DateOutsideYears},
      {"2023-02-29", DayProblem::DateDoesNotExist},
      {"2023-2-28", DayProblem::DateNotCanonical},
      {"jdn:x", DayProblem::NotADayNumber},
      {"jdn:99999999999999999999", DayProblem::DayNumberTooLarge},
      {"jdn:-99999999999999999999", DayProblem::DayNumberOutside},
      {"9.9.2.18.8", DayProblem::NotAMayaDate},
      {"9.9.*.4.8", DayProblem::MayaDateWildcard},
      {"19.0.0.0.0.0", DayProblem::LongCountNoDay},
      {"9.9.2.4.8 5 Lamat 2 Mol", DayProblem::RoundFitsNoDay},
  };
  const Reckoning reckoning = ReckonedIn(CivilCalendar::Gregorian);
  for (const Case& c : kCases) {
    EXPECT_EQ(ReadDay(c.text, reckoning).problem, c.problem) << c.text;
  }
  // The grammar's own reason, and the days a Long Count has when none has
  // the Calendar Round given.
  EXPECT_EQ(ReadDay("9.9.2.18.8", reckoning).mayaProblem.kind, MayaDateProblem::Kind::BadPlace);
  const DayReading wrongRound = ReadDay("9.9.2.4.8 5 Lamat 2 Mol", reckoning);
  ASSERT_EQ(wrongRound.longCountDays.size(), 4u);
  EXPECT_EQ(wrongRound.longCountDays[2] + kGmtCorrelation, kPakal);
  EXPECT_TRUE(wrongRound.pattern.hasHaab);
}

TEST(DayReading, AnEraChosenNamesItselfWhenItHasNoSuchDay) {
  Reckoning reckoning = ReckonedIn(CivilCalendar::Gregorian);
  reckoning.era = 1;
  const DayReading reading = ReadDay("19.0.0.0.0", reckoning);
  EXPECT_EQ(reading.problem, DayProblem::LongCountNoDay);
  EXPECT_TRUE(reading.inChosenEra);
}

}  // namespace
}  // namespace quoravel
