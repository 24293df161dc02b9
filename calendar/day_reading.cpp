#include "calendar/day_reading.h"

#include <cstdlib>
#include <vector>

#include "calendar/decimal_number.h"
#include "calendar/long_count_days.h"
#include "calendar/maya_date.h"
#include "calendar/maya_date_pattern.h"
#include "calendar/maya_date_text.h"
#include "messages/typed_text.h"

namespace quoravel {

namespace {

constexpr std::string_view kJulianDayPrefix = "jdn:";
constexpr const char* kYearsText = "-9999-01-01..9999-12-31";

DayReading Refused(DayProblem problem) {
  DayReading reading;
  reading.problem = problem;
  return reading;
}

DayReading ReadDayNumber(std::string_view text, CivilCalendar calendar) {
  const DayRange range = WholeRange(calendar);
  const std::string_view number = text.substr(kJulianDayPrefix.size());
  std::int64_t value = 0;
  const NumberProblem problem = ReadWholeNumber(number, value);
  if (problem == NumberProblem::NotANumber) return Refused(DayProblem::NotADayNumber);
  if (problem == NumberProblem::TooLarge && !number.starts_with('-')) {
    return Refused(DayProblem::DayNumberTooLarge);
  }
  if (problem == NumberProblem::TooLarge || value < range.first || value > range.last) {
    return Refused(DayProblem::DayNumberOutside);
  }
  DayReading reading;
  reading.julianDayNumber = value;
  return reading;
}

// A day written as a Long Count, alone or followed by its Calendar Round
// and Lord of the Night: "9.9.2.4.8" or "9.9.2.4.8 5 Lamat 1 Mol G7".
DayReading ReadLongCountDay(std::string_view text, const Reckoning& reckoning) {
  std::string error;
  const auto pattern = ParseMayaDatePattern(text, Spelling::Colonial, error);
  if (!pattern) {
    DayReading reading = Refused(DayProblem::NotAMayaDate);
    reading.detail = error;
    return reading;
  }
  if (HasWildcard(*pattern)) return Refused(DayProblem::MayaDateWildcard);
  DayReading reading;
  reading.longCount = LongCountPatternText(pattern->longCount, pattern->era);
  const std::vector<std::int64_t> days =
      DaysOfLongCount(*pattern, WholeRange(reckoning.calendar), reckoning);
  if (days.empty()) {
    reading.problem = DayProblem::LongCountNoDay;
    reading.inChosenEra = !pattern->era && reckoning.era;
    return reading;
  }
  std::vector<std::int64_t> fitting;
  for (const std::int64_t n : days) {
    if (Fits(*pattern, MayaDateOf(n))) fitting.push_back(n);
  }
  if (fitting.empty()) {
    reading.problem = DayProblem::RoundFitsNoDay;
    reading.detail = WhatTheDaysAre(*pattern, days, reckoning, Spelling::Colonial);
    return reading;
  }
  // The current era's day (its day count is the value itself), or the day
  // nearest to it.
  const std::int64_t value = ValueOfLongCount(pattern->longCount);
  std::int64_t chosen = fitting.front();
  for (const std::int64_t n : fitting) {
    if (std::abs(n - value) < std::abs(chosen - value)) chosen = n;
  }
  reading.julianDayNumber = chosen + reckoning.correlation;
  reading.otherDays = fitting.size() - 1;
  reading.currentEra = chosen == value;
  return reading;
}

// "Julian", "Gregorian", or both, as the reform joins them.
std::string CalendarName(CivilCalendar calendar) {
  switch (calendar) {
    case CivilCalendar::Julian:
      return "Julian";
    case CivilCalendar::Reform:
      return "Julian-then-Gregorian (the Julian up to 1582-10-04, the Gregorian from 1582-10-15)";
    case CivilCalendar::Gregorian:
      break;
  }
  return "Gregorian";
}

}  // namespace

DayReading ReadDay(std::string_view text, const Reckoning& reckoning) {
  if (text.starts_with(kJulianDayPrefix)) return ReadDayNumber(text, reckoning.calendar);
  if (text.find('.') != std::string_view::npos) return ReadLongCountDay(text, reckoning);
  CivilDate date;
  switch (ReadIsoDate(text, reckoning.calendar, kFirstYear, kLastYear, date)) {
    case IsoDateProblem::None: {
      DayReading reading;
      reading.julianDayNumber = JulianDayNumberOf(date, reckoning.calendar);
      return reading;
    }
    case IsoDateProblem::NotADate: return Refused(DayProblem::NotADay);
    case IsoDateProblem::OutsideYears: return Refused(DayProblem::DateOutsideYears);
    case IsoDateProblem::DoesNotExist: return Refused(DayProblem::DateDoesNotExist);
    case IsoDateProblem::NotCanonical: break;
  }
  return Refused(DayProblem::DateNotCanonical);
}

std::string RangeText(CivilCalendar calendar) {
  const DayRange range = WholeRange(calendar);
  return DayText(range.first, calendar) + ".." + DayText(range.last, calendar);
}

std::string DateProblemText(IsoDateProblem problem, std::string_view typed,
                            CivilCalendar calendar, const std::string& range, bool otherForms) {
  switch (problem) {
    case IsoDateProblem::None:
      return {};
    case IsoDateProblem::NotADate:
      return Quoted(typed) + (otherForms ? " is not a day of the form YYYY-MM-DD, B.K.T.U.K or jdn:N"
                                         : " is not a date of the form YYYY-MM-DD");
    case IsoDateProblem::OutsideYears:
      return "date " + Quoted(typed) + " is outside " + range;
    case IsoDateProblem::DoesNotExist:
      return "date " + Quoted(typed) + " does not exist in the " + CalendarName(calendar) +
             " calendar";
    case IsoDateProblem::NotCanonical:
      break;
  }
  return "date " + Quoted(typed) + " must be written YYYY-MM-DD";
}

std::string DayProblemText(const DayReading& reading, std::string_view typed,
                           const Reckoning& reckoning) {
  const DayRange range = WholeRange(reckoning.calendar);
  const std::string dayNumbers = "jdn:" + std::to_string(range.first) + "..jdn:" +
                                 std::to_string(range.last) + " (" +
                                 RangeText(reckoning.calendar) + ")";
  const auto date = [&](IsoDateProblem problem) {
    return DateProblemText(problem, typed, reckoning.calendar, kYearsText, true);
  };
  switch (reading.problem) {
    case DayProblem::None: return {};
    case DayProblem::NotADay: return date(IsoDateProblem::NotADate);
    case DayProblem::DateOutsideYears: return date(IsoDateProblem::OutsideYears);
    case DayProblem::DateDoesNotExist: return date(IsoDateProblem::DoesNotExist);
    case DayProblem::DateNotCanonical: return date(IsoDateProblem::NotCanonical);
    case DayProblem::NotADayNumber:
      return Quoted(typed) + " is not a Julian day number: write jdn: and a whole number, such "
                             "as jdn:2000000";
    case DayProblem::DayNumberTooLarge:
      return "day " + Quoted(typed) + " is too large: days run " + dayNumbers;
    case DayProblem::DayNumberOutside:
      return "day " + Quoted(typed) + " is outside " + dayNumbers;
    case DayProblem::NotAMayaDate: return reading.detail;
    case DayProblem::MayaDateWildcard:
      return Quoted(typed) + " has a *, but a day needs every digit and name (match lists the "
                             "days that fit)";
    case DayProblem::LongCountNoDay: {
      return reading.longCount + " names no day from " + RangeText(reckoning.calendar) +
             (reading.inChosenEra ? " in era " + std::to_string(*reckoning.era) : "") +
             " by this correlation";
    }
    case DayProblem::RoundFitsNoDay:
      return Quoted(typed) + " names no day: " + reading.detail;
  }
  return {};
}

}  // namespace quoravel
