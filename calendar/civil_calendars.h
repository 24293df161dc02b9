#pragma once
// Days of the proleptic Gregorian and Julian calendars as Julian day numbers,
// for years -9999 to 9999 in astronomical numbering (year 0 is 1 BCE). This
// is the scholars' reckoning beside the window's date serial, which keeps to
// years 1..9999 of the Gregorian calendar.
#include <cstdint>

namespace quoravel {

enum class CivilCalendar { Gregorian, Julian };

struct YearMonthDay {
  std::int32_t year = 0;
  std::uint32_t month = 0;  // 1..12
  std::uint32_t day = 0;    // 1..31
  friend bool operator==(const YearMonthDay&, const YearMonthDay&) = default;
};

inline constexpr std::int32_t kFirstYear = -9999;
inline constexpr std::int32_t kLastYear = 9999;

bool IsLeapYearIn(std::int32_t year, CivilCalendar calendar);
std::uint32_t MonthLength(std::int32_t year, std::uint32_t month, CivilCalendar calendar);
// Whether the date exists in the calendar and its year is in -9999..9999.
bool IsValidDateIn(const YearMonthDay& date, CivilCalendar calendar);

// The Julian day number of a valid date: the count of days from
// -4712-01-01 of the Julian calendar (-4713-11-24 Gregorian), day 0.
std::int64_t JulianDayNumberOf(const YearMonthDay& date, CivilCalendar calendar);
// The date of a Julian day number; its year may fall outside -9999..9999.
YearMonthDay DateOfJulianDayNumber(std::int64_t julianDayNumber, CivilCalendar calendar);

// The first and last days of years -9999..9999 in a calendar.
struct DayRange {
  std::int64_t first;
  std::int64_t last;
};
DayRange WholeRange(CivilCalendar calendar);

// The date serial of a Julian day number: days from 1899-12-30, which has the
// Julian day number 2415019.
constexpr std::int64_t SerialOfJulianDayNumber(std::int64_t julianDayNumber) {
  return julianDayNumber - 2415019;
}
constexpr std::int64_t JulianDayNumberOfSerial(std::int64_t serial) { return serial + 2415019; }

}  // namespace quoravel
