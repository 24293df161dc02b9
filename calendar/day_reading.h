#pragma once
// A day typed in any of its forms, read by one grammar for quoravel-cli's
// DAY arguments and the window's "Go to a day": YYYY-MM-DD of years
// -9999..9999 in the reckoning's calendar (the year unpadded too, 683-08-29,
// or counted before or in the common era, "3114-08-11 BCE", "AD 683-08-29"),
// a Long Count read by the correlation ("9.12.11.5.18", with places above
// the Baktun "1.0.0.0.0.8", or in the Coba form with thirteens above it),
// optionally followed by its Calendar Round and Lord of the Night
// ("9.9.2.4.8 5 Lamat 1 Mol G7"), or a Julian day number ("jdn:2000000",
// "JDN:2000000"). A caller may ask for a short numeric date as well, in
// the order a language writes it ("21.12.2012", "12/21/2012"). A written
// date may end with a dot, its parts may be set apart by commas, and its
// minus may be the minus sign U+2212.
//
// The creation as the inscriptions write it, "13.0.0.0.0 4 Ahau 8 Cumku",
// is the day the count of the current era starts from.
//
// A Long Count names the day of its era whose Calendar Round it gives. One
// that names more than one day of the range, no era nor Calendar Round
// telling them apart, is read as the current era's day, or the day nearest
// to it; the reading says how many more days have it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/civil_date.h"
#include "calendar/day_walk.h"
#include "calendar/iso_date.h"
#include "calendar/maya_date_pattern.h"

namespace quoravel {

// What is wrong with a typed day; each reader and each language words it.
enum class DayProblem {
  None,
  NotADay,            // none of the forms
  DateOutsideYears,   // a date of a year outside -9999..9999
  DateDoesNotExist,   // no such month or day in the calendar
  DateNotCanonical,   // not four year digits, two month and two day digits
  NotADayNumber,      // "jdn:" without a whole number
  DayNumberTooLarge,  // "jdn:" and digits that do not fit 64 bits
  DayNumberOutside,   // a Julian day number outside the range
  NotAMayaDate,       // the Maya date grammar refused it (`mayaProblem` says why)
  MayaDateWildcard,   // a "*" where a day needs every digit and name
  LongCountNoDay,     // the Long Count names no day of the range
  RoundFitsNoDay,     // its days (`longCountDays`) have other Calendar Rounds
};

// The form a day was typed in.
enum class DayForm { Date, LongCount, DayNumber };

struct DayReading {
  DayProblem problem = DayProblem::None;
  DayForm form = DayForm::Date;
  std::int64_t julianDayNumber = 0;  // the day, when the problem is None
  // Why the Maya date grammar refused the text, for NotAMayaDate.
  MayaDateProblem mayaProblem;
  // A Long Count as read ("9.9.2.4.8"); empty for the other forms.
  std::string longCount;
  // The Maya date as read, and for RoundFitsNoDay the day counts of the
  // range that its Long Count names, none with its Calendar Round.
  MayaDatePattern pattern;
  std::vector<std::int64_t> longCountDays;
  // For a Long Count read: how many more days of the range have it, and
  // whether the day chosen is the current era's.
  std::size_t otherDays = 0;
  bool currentEra = false;
  // LongCountNoDay of five places looked for in the reckoning's era only.
  bool inChosenEra = false;
};

// A short numeric date: its order and the character between its numbers.
struct ShortDateForm {
  enum class Order { DayMonthYear, MonthDayYear, YearMonthDay };
  Order order = Order::DayMonthYear;
  char separator = '.';
};

DayReading ReadDay(std::string_view text, const Reckoning& reckoning,
                   std::optional<ShortDateForm> shortDate = std::nullopt);

}  // namespace quoravel
