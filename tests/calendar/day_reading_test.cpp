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

TEST(DayReading, EachRefusalHasItsProblemAndOneEnglishLine) {
  struct Case {
    const char* text;
    DayProblem problem;
    const char* line;
  };
  const Case kCases[] = {
      {"zwei", DayProblem::NotADay, "'zwei' is not a day of the form YYYY-MM-DD, B.K.T.U.K or jdn:N"},
      {"", DayProblem::NotADay, "'' is not a day of the form YYYY-MM-DD, B.K.T.U.K or jdn:N"},
      {"10000-01-01", DayProblem::DateOutsideYears,
       "date '10000-01-01' is outside -9999-01-01..9999-12-31"},
      {"2023-02-29", DayProblem::DateDoesNotExist,
       "date '2023-02-29' does not exist in the Gregorian calendar"},
      {"2023-2-28", DayProblem::DateNotCanonical, "date '2023-2-28' must be written YYYY-MM-DD"},
      {"jdn:x", DayProblem::NotADayNumber,
       "'jdn:x' is not a Julian day number: write jdn: and a whole number, such as jdn:2000000"},
      {"jdn:99999999999999999999", DayProblem::DayNumberTooLarge,
       "day 'jdn:99999999999999999999' is too large: days run "
       "jdn:-1930999..jdn:5373484 (-9999-01-01..9999-12-31)"},
      {"jdn:-99999999999999999999", DayProblem::DayNumberOutside,
       "day 'jdn:-99999999999999999999' is outside "
       "jdn:-1930999..jdn:5373484 (-9999-01-01..9999-12-31)"},
      {"9.9.2.18.8", DayProblem::NotAMayaDate, "Uinal runs from 0 to 17, not '18'"},
      {"9.9.*.4.8", DayProblem::MayaDateWildcard,
       "'9.9.*.4.8' has a *, but a day needs every digit and name (match lists the days that fit)"},
      {"19.0.0.0.0.0", DayProblem::LongCountNoDay,
       "19.0.0.0.0.0 names no day from -9999-01-01..9999-12-31 by this correlation"},
      {"9.9.2.4.8 5 Lamat 2 Mol", DayProblem::RoundFitsNoDay,
       "'9.9.2.4.8 5 Lamat 2 Mol' names no day: 9.9.2.4.8 is 5 Lamat 11 Pax on -9636-11-04, "
       "5 Lamat 6 Ceh on -4510-03-16, 5 Lamat 1 Mol on 0615-07-27 and 11 Lamat 11 Muan on "
       "8500-09-27, not 5 Lamat 2 Mol"},
  };
  const Reckoning reckoning = ReckonedIn(CivilCalendar::Gregorian);
  for (const Case& c : kCases) {
    const DayReading reading = ReadDay(c.text, reckoning);
    EXPECT_EQ(reading.problem, c.problem) << c.text;
    EXPECT_EQ(DayProblemText(reading, c.text, reckoning), c.line) << c.text;
  }
}

TEST(DayReading, AnEraChosenNamesItselfWhenItHasNoSuchDay) {
  Reckoning reckoning = ReckonedIn(CivilCalendar::Gregorian);
  reckoning.era = 1;
  const DayReading reading = ReadDay("19.0.0.0.0", reckoning);
  EXPECT_EQ(reading.problem, DayProblem::LongCountNoDay);
  EXPECT_EQ(DayProblemText(reading, "19.0.0.0.0", reckoning),
            "19.0.0.0.0 names no day from -9999-01-01..9999-12-31 in era 1 by this correlation");
}

}  // namespace
}  // namespace quoravel
