// The proleptic Gregorian and Julian calendars against days whose Julian day
// numbers are known, and swept day by day over years -9999..9999.
#include "calendar/civil_date.h"

#include <gtest/gtest.h>

namespace quoravel {
namespace {

constexpr auto G = CivilCalendar::Gregorian;
constexpr auto J = CivilCalendar::Julian;
constexpr auto R = CivilCalendar::Reform;

struct KnownDay {
  CivilDate date;
  CivilCalendar calendar;
  std::int64_t julianDayNumber;
};

constexpr KnownDay kKnownDays[] = {
    {{-4712, 1, 1}, J, 0},                                      // day 0 of the count
    {{-4713, 11, 24}, G, 0},      {{-3113, 8, 11}, G, 584283},  // the Long Count's day zero (GMT)
    {{-3113, 9, 6}, J, 584283},   {{1, 1, 1}, G, 1721426},      {{1, 1, 1}, J, 1721424},
    {{1582, 10, 4}, J, 2299160},   // the last Julian day of the reform ...
    {{1582, 10, 15}, G, 2299161},  // ... and the first Gregorian one
    {{1899, 12, 30}, G, 2415019},  // date serial 0
    {{1970, 1, 1}, G, 2440588},   {{2000, 1, 1}, G, 2451545},   {{2000, 1, 1}, J, 2451558},
    {{2012, 12, 21}, G, 2456283}, {{9999, 12, 31}, G, 5373484},
    // Julian before the reform, Gregorian from it on.
    {{615, 7, 24}, R, 1945891},   {{1582, 10, 4}, R, 2299160},  {{1582, 10, 15}, R, 2299161},
    {{2012, 12, 21}, R, 2456283}, {{-3113, 9, 6}, R, 584283},
};

TEST(CivilDate, KnownDaysBothWays) {
  for (const KnownDay& k : kKnownDays) {
    SCOPED_TRACE(k.julianDayNumber);
    EXPECT_EQ(JulianDayNumberOf(k.date, k.calendar), k.julianDayNumber);
    EXPECT_EQ(DateOfJulianDayNumber(k.julianDayNumber, k.calendar), k.date);
  }
}

TEST(CivilDate, LeapYearsAndValidDates) {
  struct Case {
    std::int64_t year, month, day;
    bool gregorian, julian;
  };
  constexpr Case kCases[] = {
      {2000, 2, 29, true, true},   {1900, 2, 29, false, true},    {2023, 2, 29, false, false},
      {0, 2, 29, true, true},      {-4, 2, 29, true, true},       {-1, 2, 29, false, false},
      {-100, 2, 29, false, true},  {-400, 2, 29, true, true},     {65532, 2, 29, true, true},
      {65500, 2, 29, false, true}, {2023, 4, 31, false, false},   {2023, 4, 30, true, true},
      {2023, 13, 1, false, false}, {2023, 0, 1, false, false},    {2023, 1, 0, false, false},
      {2023, 1, 32, false, false}, {2023, 1LL << 40, 1, false, false},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(IsValidDate(c.year, c.month, c.day, G), c.gregorian) << c.year << "-" << c.month;
    EXPECT_EQ(IsValidDate(c.year, c.month, c.day, J), c.julian) << c.year << "-" << c.month;
  }
}

// The reform's calendar has no 1582-10-05..14, keeps the Julian leap years
// before 1582 and the Gregorian ones after.
TEST(CivilDate, TheReformDropsTenDays) {
  for (std::int64_t day = 5; day <= 14; ++day) EXPECT_FALSE(IsValidDate(1582, 10, day, R)) << day;
  EXPECT_TRUE(IsValidDate(1582, 10, 4, R));
  EXPECT_TRUE(IsValidDate(1582, 10, 15, R));
  EXPECT_TRUE(IsValidDate(1500, 2, 29, R));
  EXPECT_FALSE(IsValidDate(1700, 2, 29, R));
  EXPECT_EQ(WholeRange(R).first, WholeRange(J).first);
  EXPECT_EQ(WholeRange(R).last, WholeRange(G).last);
}

// Every day of the range is the day before plus one, and reads back.
TEST(CivilDate, EveryDayFollowsTheDayBefore) {
  for (const CivilCalendar calendar : {G, J, R}) {
    const DayRange range = WholeRange(calendar);
    CivilDate previous = DateOfJulianDayNumber(range.first, calendar);
    ASSERT_EQ(previous, (CivilDate{-9999, 1, 1}));
    long failures = 0;
    for (std::int64_t day = range.first + 1; day <= range.last && failures < 10; ++day) {
      const CivilDate date = DateOfJulianDayNumber(day, calendar);
      const bool monthGoesOn = date.year == previous.year && date.month == previous.month &&
                               date.day == previous.day + 1;
      const bool monthStarts =
          date.day == 1 && previous.day == MonthLength(previous.year, previous.month, calendar) &&
          (date.year == previous.year
               ? date.month == previous.month + 1
               : date.year == previous.year + 1 && date.month == 1 && previous.month == 12);
      const bool reform = calendar == R && previous == CivilDate{1582, 10, 4} &&
                          date == kGregorianReformDate;
      if (!(monthGoesOn || monthStarts || reform) ||
          !IsValidDate(date.year, date.month, date.day, calendar) ||
          JulianDayNumberOf(date, calendar) != day) {
        ++failures;
        ADD_FAILURE() << "Julian day number " << day;
      }
      previous = date;
    }
    EXPECT_EQ(previous, (CivilDate{9999, 12, 31}));
  }
}

}  // namespace
}  // namespace quoravel
