#pragma once
// Days of the proleptic Gregorian and Julian calendars and their Julian day
// numbers: the one date type, leap-year rule, month length and date check
// that every other date operation of the program builds on. Years are
// astronomical (year 0 is 1 BCE).
//
// Historians write days before the Gregorian reform in the Julian calendar
// and days from it on in the Gregorian one; CivilCalendar::Reform reads and
// writes dates that way: Julian up to 1582-10-04, Gregorian from the next
// day, 1582-10-15. The ten days between do not exist in it.
#include <chrono>
#include <cstdint>

#include "calendar/floor_division.h"

namespace quoravel {

enum class CivilCalendar { Gregorian, Julian, Reform };

struct CivilDate {
  std::int32_t year = 0;
  std::uint32_t month = 0;  // 1..12
  std::uint32_t day = 0;    // 1..31
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// The first day of the Gregorian calendar, 1582-10-15, in either calendar's
// date and as a Julian day number.
inline constexpr CivilDate kGregorianReformDate{1582, 10, 15};
inline constexpr std::int64_t kGregorianReformDay = 2299161;

// Whether a date lies before the reform day, compared as written.
constexpr bool IsBeforeReform(const CivilDate& date) {
  if (date.year != kGregorianReformDate.year) return date.year < kGregorianReformDate.year;
  if (date.month != kGregorianReformDate.month) return date.month < kGregorianReformDate.month;
  return date.day < kGregorianReformDate.day;
}

// The calendar, Julian or Gregorian, a day's date is written in.
constexpr CivilCalendar CalendarOfDay(std::int64_t julianDayNumber, CivilCalendar calendar) {
  if (calendar != CivilCalendar::Reform) return calendar;
  return julianDayNumber < kGregorianReformDay ? CivilCalendar::Julian : CivilCalendar::Gregorian;
}

// Plain arithmetic rather than std::chrono::year::is_leap: a typed year can
// reach 65535, beyond std::chrono::year's range.
constexpr bool IsLeapYear(std::int64_t year, CivilCalendar calendar = CivilCalendar::Gregorian) {
  const bool fourth = year % 4 == 0;  // also for negative years: -4 % 4 == 0
  if (calendar == CivilCalendar::Julian ||
      (calendar == CivilCalendar::Reform && year < kGregorianReformDate.year)) {
    return fourth;
  }
  return fourth && (year % 100 != 0 || year % 400 == 0);
}

// month 1..12.
constexpr std::uint32_t MonthLength(std::int64_t year, std::uint32_t month,
                                    CivilCalendar calendar = CivilCalendar::Gregorian) {
  constexpr std::uint32_t kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year, calendar) ? 29 : kLengths[month - 1];
}

// Whether the month and the day exist in the year. Every range of years is
// the caller's: the window's is 1..9999, the command line's -9999..9999.
constexpr bool IsValidDate(std::int64_t year, std::int64_t month, std::int64_t day,
                           CivilCalendar calendar = CivilCalendar::Gregorian) {
  const bool dropped = calendar == CivilCalendar::Reform && year == kGregorianReformDate.year &&
                       month == kGregorianReformDate.month && day > 4 &&
                       day < kGregorianReformDate.day;
  return month >= 1 && month <= 12 && day >= 1 && !dropped &&
         day <= MonthLength(year, static_cast<std::uint32_t>(month), calendar);
}

namespace civil_detail {

constexpr std::int64_t kJulianDayNumberOfUnixEpoch = 2440588;  // 1970-01-01 Gregorian

// The Julian day number of 0000-03-01 in the Julian calendar. The Julian
// calendar is counted in 4-year cycles of 1461 days that start on 1 March,
// so a leap day is the last day of its cycle.
constexpr std::int64_t kJulianDayNumberOfJulianCycleZero = 1721118;

constexpr std::int64_t JulianCalendarDayNumber(const CivilDate& date) {
  const std::int64_t year = date.year - (date.month <= 2 ? 1 : 0);  // the year from 1 March
  const std::int64_t cycle = FloorDiv(year, 4);
  const std::int64_t yearOfCycle = year - cycle * 4;                                     // [0, 3]
  const std::int64_t monthFromMarch = date.month > 2 ? date.month - 3 : date.month + 9;  // [0, 11]
  const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;          // [0, 365]
  return cycle * 1461 + yearOfCycle * 365 + dayOfYear + kJulianDayNumberOfJulianCycleZero;
}

constexpr CivilDate JulianCalendarDate(std::int64_t julianDayNumber) {
  const std::int64_t days = julianDayNumber - kJulianDayNumberOfJulianCycleZero;
  const std::int64_t cycle = FloorDiv(days, 1461);
  const std::int64_t dayOfCycle = days - cycle * 1461;                      // [0, 1460]
  const std::int64_t yearOfCycle = (dayOfCycle - dayOfCycle / 1460) / 365;  // [0, 3]
  const std::int64_t dayOfYear = dayOfCycle - yearOfCycle * 365;            // [0, 365]
  const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;            // [0, 11]
  const auto day = static_cast<std::uint32_t>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  const auto month =
      static_cast<std::uint32_t>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  const std::int64_t year = cycle * 4 + yearOfCycle + (month <= 2 ? 1 : 0);
  return {static_cast<std::int32_t>(year), month, day};
}

}  // namespace civil_detail

// The Julian day number of a valid date: the count of days from
// -4712-01-01 of the Julian calendar (-4713-11-24 Gregorian), day 0. A
// Gregorian year must lie in std::chrono::year's -32767..32767.
constexpr std::int64_t JulianDayNumberOf(const CivilDate& date,
                                         CivilCalendar calendar = CivilCalendar::Gregorian) {
  if (calendar == CivilCalendar::Julian ||
      (calendar == CivilCalendar::Reform && IsBeforeReform(date))) {
    return civil_detail::JulianCalendarDayNumber(date);
  }
  namespace chr = std::chrono;
  const chr::sys_days days{chr::year(date.year) / chr::month(date.month) / chr::day(date.day)};
  return days.time_since_epoch().count() + civil_detail::kJulianDayNumberOfUnixEpoch;
}

constexpr CivilDate DateOfJulianDayNumber(std::int64_t julianDayNumber,
                                          CivilCalendar calendar = CivilCalendar::Gregorian) {
  if (CalendarOfDay(julianDayNumber, calendar) == CivilCalendar::Julian) {
    return civil_detail::JulianCalendarDate(julianDayNumber);
  }
  namespace chr = std::chrono;
  const chr::year_month_day ymd{
      chr::sys_days{chr::days{julianDayNumber - civil_detail::kJulianDayNumberOfUnixEpoch}}};
  return {static_cast<std::int32_t>(ymd.year()), static_cast<std::uint32_t>(ymd.month()),
          static_cast<std::uint32_t>(ymd.day())};
}

// The years the command line reckons in, in either calendar.
inline constexpr std::int32_t kFirstYear = -9999;
inline constexpr std::int32_t kLastYear = 9999;

struct DayRange {
  std::int64_t first;
  std::int64_t last;
};
// The first and last days of years kFirstYear..kLastYear in a calendar.
constexpr DayRange WholeRange(CivilCalendar calendar) {
  return {JulianDayNumberOf({kFirstYear, 1, 1}, calendar),
          JulianDayNumberOf({kLastYear, 12, 31}, calendar)};
}

static_assert(JulianDayNumberOf({2000, 1, 1}) == 2451545);
static_assert(JulianDayNumberOf({-4713, 11, 24}) == 0);
static_assert(JulianDayNumberOf({-4712, 1, 1}, CivilCalendar::Julian) == 0);
static_assert(JulianDayNumberOf({1582, 10, 4}, CivilCalendar::Julian) + 1 ==
              JulianDayNumberOf({1582, 10, 15}));  // the Gregorian reform
static_assert(JulianDayNumberOf(kGregorianReformDate) == kGregorianReformDay);
static_assert(DateOfJulianDayNumber(kGregorianReformDay - 1, CivilCalendar::Reform) ==
              CivilDate{1582, 10, 4});
static_assert(DateOfJulianDayNumber(2440588) == CivilDate{1970, 1, 1});
static_assert(DateOfJulianDayNumber(2451558, CivilCalendar::Julian) == CivilDate{2000, 1, 1});

}  // namespace quoravel
