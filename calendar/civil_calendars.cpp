#include "calendar/civil_calendars.h"

#include <chrono>

namespace quoravel {

namespace {

namespace chr = std::chrono;

constexpr std::int64_t kJulianDayNumberOfUnixEpoch = 2440588;  // 1970-01-01 Gregorian

// The Julian day number of 0000-03-01 in the Julian calendar: the Julian
// calendar is counted in 4-year cycles of 1461 days that start on 1 March,
// so a leap day is the last day of its cycle.
constexpr std::int64_t kJulianDayNumberOfJulianCycleZero = 1721118;

constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

std::int64_t JulianCalendarDayNumber(const YearMonthDay& date) {
  const std::int64_t year = date.year - (date.month <= 2 ? 1 : 0);  // the year from 1 March
  const std::int64_t cycle = FloorDiv(year, 4);
  const std::int64_t yearOfCycle = year - cycle * 4;                                     // [0, 3]
  const std::int64_t monthFromMarch = date.month > 2 ? date.month - 3 : date.month + 9;  // [0, 11]
  const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;          // [0, 365]
  return cycle * 1461 + yearOfCycle * 365 + dayOfYear + kJulianDayNumberOfJulianCycleZero;
}

YearMonthDay JulianCalendarDate(std::int64_t julianDayNumber) {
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

}  // namespace

bool IsLeapYearIn(std::int32_t year, CivilCalendar calendar) {
  const bool fourth = year % 4 == 0;  // also for negative years: -4 % 4 == 0
  if (calendar == CivilCalendar::Julian) return fourth;
  return fourth && (year % 100 != 0 || year % 400 == 0);
}

std::uint32_t MonthLength(std::int32_t year, std::uint32_t month, CivilCalendar calendar) {
  constexpr std::uint32_t kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYearIn(year, calendar) ? 29 : kLengths[month - 1];
}

bool IsValidDateIn(const YearMonthDay& date, CivilCalendar calendar) {
  return date.year >= kFirstYear && date.year <= kLastYear && date.month >= 1 && date.month <= 12 &&
         date.day >= 1 && date.day <= MonthLength(date.year, date.month, calendar);
}

std::int64_t JulianDayNumberOf(const YearMonthDay& date, CivilCalendar calendar) {
  if (calendar == CivilCalendar::Julian) return JulianCalendarDayNumber(date);
  const chr::sys_days days{chr::year(date.year) / chr::month(date.month) / chr::day(date.day)};
  return days.time_since_epoch().count() + kJulianDayNumberOfUnixEpoch;
}

YearMonthDay DateOfJulianDayNumber(std::int64_t julianDayNumber, CivilCalendar calendar) {
  if (calendar == CivilCalendar::Julian) return JulianCalendarDate(julianDayNumber);
  const chr::year_month_day ymd{
      chr::sys_days{chr::days{julianDayNumber - kJulianDayNumberOfUnixEpoch}}};
  return {static_cast<std::int32_t>(ymd.year()), static_cast<std::uint32_t>(ymd.month()),
          static_cast<std::uint32_t>(ymd.day())};
}

DayRange WholeRange(CivilCalendar calendar) {
  return {JulianDayNumberOf({kFirstYear, 1, 1}, calendar),
          JulianDayNumberOf({kLastYear, 12, 31}, calendar)};
}

}  // namespace quoravel
