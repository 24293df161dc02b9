#include "calendar/day_reading.h"

#include <cstdlib>
#include <vector>

#include "calendar/decimal_number.h"
#include "calendar/long_count_days.h"
#include "calendar/maya_date.h"
#include "calendar/maya_date_pattern.h"
#include "calendar/maya_date_text.h"

namespace quoravel {

namespace {

constexpr std::string_view kJulianDayPrefix = "jdn:";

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
  MayaDateProblem problem;
  const auto pattern = ParseMayaDatePattern(text, problem);
  if (!pattern) {
    DayReading reading = Refused(DayProblem::NotAMayaDate);
    reading.mayaProblem = problem;
    return reading;
  }
  if (HasWildcard(*pattern)) return Refused(DayProblem::MayaDateWildcard);
  DayReading reading;
  reading.longCount = LongCountPatternText(pattern->longCount, pattern->era);
  reading.pattern = *pattern;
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
    reading.longCountDays = days;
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

}  // namespace quoravel
