#pragma once
// The date serial: whole days of the proleptic Gregorian calendar counted
// from 1899-12-30 (serial 0), held in a double. 2000-01-01 is 36526,
// 0001-01-01 is -693593, 9999-12-31 is 2958465.
#include <cstdint>
#include <stdexcept>

namespace quoravel {

// Raised by EncodeDate for a date outside years 1..9999, months 1..12 and
// days 1 to the month's length.
class DateEncodeError : public std::invalid_argument {
public:
  DateEncodeError() : std::invalid_argument("Invalid argument to date encode") {}
};

struct CivilDate {
  std::uint16_t year = 0;
  std::uint16_t month = 0;
  std::uint16_t day = 0;
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

inline constexpr double kFirstSerial = -693593.0;  // 0001-01-01
inline constexpr double kLastSerial = 2958465.0;   // 9999-12-31

bool IsLeapYear(unsigned year);
unsigned DaysInMonth(unsigned year, unsigned month);  // month 1..12
bool IsValidDate(unsigned year, unsigned month, unsigned day);

// Throws DateEncodeError when the date is not in 0001-01-01..9999-12-31.
double EncodeDate(std::uint16_t year, std::uint16_t month, std::uint16_t day);
// Takes a whole serial in kFirstSerial..kLastSerial (truncated toward zero).
CivilDate DecodeDate(double serial);
// Pulls a serial into kFirstSerial..kLastSerial, dropping any fraction of a
// day; anything below the range (or no number at all) becomes the first day.
double ClampToDateRange(double serial);
// Today's serial from the machine's local clock, pulled into the date range:
// a clock set before year 1 or after year 9999 gives the nearest end.
double Date();

}  // namespace quoravel
