#pragma once
// The window's date serial: whole days of the proleptic Gregorian calendar
// counted from 1899-12-30 (serial 0), held in a double, for the dates
// 0001-01-01..9999-12-31. EncodeDate, DecodeDate and Date are the window's
// names for the civil-date operations of civil_date.h on it.
#include <cstdint>
#include <stdexcept>

#include "calendar/civil_date.h"
#include "calendar/today.h"

namespace quoravel {

// Raised by EncodeDate for a date outside years 1..9999, months 1..12 and
// days 1 to the month's length. Whoever shows it words it.
class DateEncodeError : public std::invalid_argument {
public:
  DateEncodeError() : std::invalid_argument("EncodeDate") {}
};

// 1899-12-30 is the Julian day number 2415019.
constexpr std::int64_t SerialOfJulianDayNumber(std::int64_t julianDayNumber) {
  return julianDayNumber - 2415019;
}
constexpr std::int64_t JulianDayNumberOfSerial(std::int64_t serial) { return serial + 2415019; }

// The window's first and last days.
inline constexpr std::int64_t kFirstDay = JulianDayNumberOf({1, 1, 1});
inline constexpr std::int64_t kLastDay = JulianDayNumberOf({9999, 12, 31});
inline constexpr double kFirstSerial = static_cast<double>(SerialOfJulianDayNumber(kFirstDay));
inline constexpr double kLastSerial = static_cast<double>(SerialOfJulianDayNumber(kLastDay));

// Throws DateEncodeError when the date is not in 0001-01-01..9999-12-31.
constexpr double EncodeDate(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
  if (year < 1 || year > 9999 || !IsValidDate(year, month, day)) throw DateEncodeError();
  return static_cast<double>(SerialOfJulianDayNumber(JulianDayNumberOf({year, month, day})));
}

// Takes a whole serial in kFirstSerial..kLastSerial (truncated toward zero).
constexpr CivilDate DecodeDate(double serial) {
  return DateOfJulianDayNumber(JulianDayNumberOfSerial(static_cast<std::int64_t>(serial)));
}

// Pulls a serial into kFirstSerial..kLastSerial, dropping any fraction of a
// day; anything below the range (or no number at all) becomes the first day.
constexpr double ClampToDateRange(double serial) {
  if (!(serial >= kFirstSerial)) return kFirstSerial;
  if (serial >= kLastSerial) return kLastSerial;
  return static_cast<double>(static_cast<std::int64_t>(serial));
}

// Today's serial, from the one Today().
inline double Date() { return static_cast<double>(SerialOfJulianDayNumber(Today())); }

static_assert(kFirstSerial == -693593 && kLastSerial == 2958465);
static_assert(EncodeDate(1899, 12, 30) == 0 && EncodeDate(2000, 1, 1) == 36526);
static_assert(DecodeDate(41264) == CivilDate{2012, 12, 21});

}  // namespace quoravel
