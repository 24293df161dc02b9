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

// Days as scholars write them: an unpadded year, an era named, the minus
// sign, jdn: in any case, a closing dot, commas between the parts, the
// Classic and modern names, and the Coba form of the Long Count.
TEST(DayReading, DaysAsScholarsWriteThem) {
  constexpr std::int64_t kDeath = 1970761;  // 0683-08-29, 9.12.11.5.18 6 Eznab 11 Yax
  constexpr std::int64_t kCreation = kGmtCorrelation;
  const struct {
    const char* text;
    std::int64_t day;
  } kCases[] = {
      {"683-08-29", kDeath},
      {"683-08-29 CE", kDeath},
      {"AD 683-08-29", kDeath},
      {"683-08-29 a.d.", kDeath},
      {"3114-08-11 BCE", kCreation},
      {"3114-08-11 B.C.", kCreation},
      {"\xE2\x88\x92" "3113-08-11", kCreation},
      {"JDN:1970761", kDeath},
      {"Jdn:1970761.", kDeath},
      {"9.12.11.5.18.", kDeath},
      {"9.12.11.5.18 6 Etznab, 11 Yax.", kDeath},
      {"9.12.11.5.18 6 Etz\xE2\x80\x99nab 11 Yax", kDeath},
      {"0683-08-29.", kDeath},
      // The creation as Quirigua Stela C and the Tablet of the Cross write
      // it, and in the Coba form of Coba Stela 1.
      {"13.0.0.0.0 4 Ahau 8 Cumku", kCreation},
      {"13.0.0.0.0 4 Ajaw 8 Kumk'u", kCreation},
      {"13.0.0.0.0 4 Ahaw 8 Ohl", kCreation},
      {"13.13.13.13.13.13.13.13.13.13.13.13.13.13.13.13.13.13.13.13.0.0.0.0 4 Ahau 8 Cumku",
       kCreation},
      // Yaxchilan, Hieroglyphic Stairway 2: 9.15.13.6.9 3 Muluc 17 Mac.
      {"13.13.13.13.13.13.13.13.9.15.13.6.9 3 Muluc 17 Mac",
       kGmtCorrelation + 1408809},
  };
  const Reckoning reckoning = ReckonedIn(CivilCalendar::Gregorian);
  for (const auto& c : kCases) {
    const DayReading reading = ReadDay(c.text, reckoning);
    EXPECT_EQ(reading.problem, DayProblem::None) << c.text;
    EXPECT_EQ(reading.julianDayNumber, c.day) << c.text;
  }
  // There is no year 0 before or in the common era.
  EXPECT_EQ(ReadDay("0000-01-01 BCE", reckoning).problem, DayProblem::NotADay);
  EXPECT_EQ(ReadDay("-5-01-01 BCE", reckoning).problem, DayProblem::NotADay);
  // 1 BCE is a leap year, the astronomical year 0; 2 BCE is not.
  EXPECT_EQ(ReadDay("0001-02-29 BCE", reckoning).problem, DayProblem::None);
  EXPECT_EQ(ReadDay("0002-02-29 BCE", reckoning).problem, DayProblem::DateDoesNotExist);
}

// A short date is read only when the caller asks for one, in its order.
TEST(DayReading, AShortDateInTheOrderAskedFor) {
  using Order = ShortDateForm::Order;
  constexpr std::int64_t kEnd = 2456283;  // 2012-12-21
  const Reckoning reckoning = ReckonedIn(CivilCalendar::Gregorian);
  const struct {
    const char* text;
    ShortDateForm form;
    DayProblem problem;
  } kCases[] = {
      {"21.12.2012", {Order::DayMonthYear, '.'}, DayProblem::None},
      {"12/21/2012", {Order::MonthDayYear, '/'}, DayProblem::None},
      {"21/12/2012", {Order::DayMonthYear, '/'}, DayProblem::None},
      {"2012/12/21", {Order::YearMonthDay, '/'}, DayProblem::None},
      {"21.12.2012.", {Order::DayMonthYear, '.'}, DayProblem::None},
      {"31.2.2012", {Order::DayMonthYear, '.'}, DayProblem::DateDoesNotExist},
      {"21/12/2012", {Order::MonthDayYear, '/'}, DayProblem::DateDoesNotExist},
      {"21.12.20000", {Order::DayMonthYear, '.'}, DayProblem::DateOutsideYears},
      {"21.12", {Order::DayMonthYear, '.'}, DayProblem::NotAMayaDate},
  };
  for (const auto& c : kCases) {
    const DayReading reading = ReadDay(c.text, reckoning, c.form);
    EXPECT_EQ(reading.problem, c.problem) << c.text;
    if (c.problem == DayProblem::None) {
      EXPECT_EQ(reading.julianDayNumber, kEnd) << c.text;
    }
  }
  // The other forms stay what they are; unasked, a short date is none.
  EXPECT_EQ(ReadDay("9.9.2.4.8", reckoning, ShortDateForm{}).julianDayNumber, kPakal);
  EXPECT_EQ(ReadDay("21.12.2012", reckoning).problem, DayProblem::NotAMayaDate);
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
