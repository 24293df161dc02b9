#pragma once
// Dates as text in the ISO 8601 form YYYY-MM-DD, with a leading minus for
// years before year 0 (astronomical numbering: year 0 is 1 BCE).
#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/civil_date.h"

namespace quoravel {

// What is wrong with a date text, in the order ReadIsoDate looks.
enum class IsoDateProblem {
  None,
  NotADate,       // not of the shape [-]digits-digits-digits
  OutsideYears,   // the year is outside the years asked for
  DoesNotExist,   // no such month or day in the calendar
  NotCanonical,   // not two month digits and two day digits
};

// The three numbers of a date as typed, not yet checked. A field of more
// digits than 64 bits hold reads as the largest number.
struct DateFields {
  std::int64_t year = 0, month = 0, day = 0;
  bool canonical = true;  // two month digits and two day digits
};

// The fields of [-]Y-MM-DD, the year of any number of digits (683-08-29);
// false when the text is not of that shape.
bool ReadIsoDateFields(std::string_view text, DateFields& fields);

// Checks fields read: a year of firstYear..lastYear, a date that exists in
// the calendar, written in its canonical form; sets `date` only when the
// result is None.
IsoDateProblem CheckDateFields(const DateFields& fields, CivilCalendar calendar,
                               std::int32_t firstYear, std::int32_t lastYear, CivilDate& date);

// Reads a date of years firstYear..lastYear in the calendar into `date`,
// which is set only when the result is None.
IsoDateProblem ReadIsoDate(std::string_view text, CivilCalendar calendar, std::int32_t firstYear,
                           std::int32_t lastYear, CivilDate& date);

inline constexpr int kIsoDateMaxLength = 12;  // "-10000-12-31"

// Writes [-]YYYY-MM-DD, with more year digits where needed (the other
// calendar's date of a day near the ends of years -9999..9999), for a year
// of at most five digits, and returns its length.
int FormatIsoDate(const CivilDate& date, char* out);

// [-]YYYY-MM-DD of a Julian day number in the calendar.
std::string DayText(std::int64_t julianDayNumber, CivilCalendar calendar);

}  // namespace quoravel
