#include "cli/argument_values.h"

#include <cstdlib>
#include <vector>

#include "calendar/correlation.h"
#include "calendar/date_serial.h"
#include "calendar/day_reading.h"
#include "calendar/decimal_number.h"
#include "calendar/iso_date.h"
#include "calendar/maya_date_pattern.h"
#include "calendar/maya_date_text.h"
#include "calendar/today.h"
#include "cli/notes.h"
#include "messages/calendar_problems.h"
#include "messages/list_text.h"
#include "messages/typed_text.h"

namespace quoravel::cli {

namespace {

constexpr std::int64_t kMaxCorrelation = 2147483647;

// Breaks a list of words into lines of at most 72 characters.
std::string WrappedHelp(const std::string& words) {
  constexpr std::size_t kWidth = 72;
  std::string text;
  std::size_t lineStart = 0;
  for (const std::string_view word : SplitWords(words)) {
    if (text.size() > lineStart) {
      const bool fits = text.size() - lineStart + 1 + word.size() <= kWidth;
      text += fits ? ' ' : '\n';
      if (!fits) lineStart = text.size();
    }
    text += word;
  }
  return text;
}

}  // namespace

std::string CorrelationHelp() {
  std::vector<std::string> names;
  for (const NamedCorrelation& c : kNamedCorrelations) {
    names.push_back(std::string(c.name) + " (" + std::to_string(c.julianDayNumber) +
                    (names.empty() ? ", the default)" : ")"));
  }
  return WrappedHelp("the Julian day number of the Long Count's day zero: a whole number, or " +
                     JoinedList(names, " or "));
}

std::string BearerHelp() {
  std::vector<std::string> systems;
  for (const YearBearerSystem& s : kYearBearerSystems) {
    const bool first = systems.empty();
    systems.push_back(std::string(s.name) + " (" + (first ? "the day of " : "of ") +
                      std::to_string(s.yearStart) + " Pop: " + std::string(s.bearers) +
                      (first ? "; the default)" : ")"));
  }
  return WrappedHelp("the system of year bearers: " + JoinedList(systems, " or "));
}

std::int64_t ParseIntegerArgument(std::string_view text, std::string_view what, std::int64_t min,
                                  std::int64_t max) {
  const std::string range =
      std::string(what) + " takes a whole number from " + std::to_string(min) + " to " +
      std::to_string(max);
  std::int64_t value = 0;
  const NumberProblem problem = ReadWholeNumber(text, value);
  if (problem == NumberProblem::TooLarge && !text.starts_with('-')) {
    throw UsageError(range + "; " + Quoted(text) + " is too large");
  }
  if (problem != NumberProblem::None || value < min || value > max) {
    throw UsageError(range + ", not " + Quoted(text));
  }
  return value;
}

Spelling SpellingOf(const CommandLine& line) {
  const auto value = line.Value(kSpellingOption.name);
  if (!value || *value == "colonial") return Spelling::Colonial;
  if (*value == "modern") return Spelling::Modern;
  throw UsageError("--spelling takes colonial or modern, not " + Quoted(*value));
}

Reckoning ReckoningOf(const CommandLine& line) {
  Reckoning reckoning;
  if (const auto calendar = line.Value(kCalendarOption.name)) {
    if (*calendar == "julian") {
      reckoning.calendar = CivilCalendar::Julian;
    } else if (*calendar == "auto") {
      reckoning.calendar = CivilCalendar::Reform;
    } else if (*calendar != "gregorian") {
      throw UsageError("--calendar takes gregorian, julian or auto, not " + Quoted(*calendar));
    }
  }
  reckoning.correlation = kNamedCorrelations.front().julianDayNumber;
  if (const auto correlation = line.Value(kCorrelationOption.name)) {
    std::int64_t number = 0;
    if (const auto named = FindCorrelation(*correlation)) {
      reckoning.correlation = *named;
    } else if (ReadWholeNumber(*correlation, number) != NumberProblem::NotANumber) {
      reckoning.correlation =
          ParseIntegerArgument(*correlation, "--correlation", 0, kMaxCorrelation);
    } else {
      std::vector<std::string> names;
      for (const NamedCorrelation& c : kNamedCorrelations) names.emplace_back(c.name);
      throw UsageError("--correlation takes a whole number or one of " + JoinedList(names, ", ") +
                       ", not " + Quoted(*correlation));
    }
  }
  if (const auto bearer = line.Value(kBearerOption.name)) {
    const auto system = FindYearBearerSystem(*bearer);
    if (!system) {
      std::vector<std::string> names;
      for (const YearBearerSystem& s : kYearBearerSystems) names.emplace_back(s.name);
      throw UsageError("--bearer takes one of " + JoinedList(names, ", ") + ", not " +
                       Quoted(*bearer));
    }
    reckoning.bearers = *system;
  }
  if (const auto era = line.Value(kEraOption.name)) {
    // The range of years reaches from the era -4 (before 13 Baktun x 3)
    // into era 1; a few more either way still say "no day" plainly.
    reckoning.era = ParseIntegerArgument(*era, "--era", -9, 9);
  }
  return reckoning;
}

std::int64_t ParseDayArgument(std::string_view text, const Reckoning& reckoning) {
  const DayReading reading = ReadDay(text, reckoning);
  if (reading.problem != DayProblem::None) {
    throw UsageError(DayProblemText(reading, text, reckoning));
  }
  if (reading.otherDays > 0) {
    const std::size_t more = reading.otherDays;
    const std::string& longCount = reading.longCount;
    NoteOnce("era", longCount + " is read " +
                        (reading.currentEra ? "in the current era, as " : "as ") +
                        DayText(reading.julianDayNumber, reckoning.calendar) + "; " +
                        std::to_string(more) + " more day" + (more > 1 ? "s" : "") +
                        " of the range " + (more > 1 ? "have" : "has") +
                        " it (see quoravel-cli longcount " + longCount + "): give its " +
                        "Calendar Round, --era N, or the day as YYYY-MM-DD or jdn:N");
  }
  return reading.julianDayNumber;
}

std::int64_t DayArgumentOrToday(const CommandLine& line, const Reckoning& reckoning) {
  return line.arguments.empty() ? Today() : ParseDayArgument(line.arguments[0], reckoning);
}

DayRange SearchSpanOf(const CommandLine& line, const Reckoning& reckoning) {
  DayRange span = WholeRange(reckoning.calendar);
  if (const auto from = line.Value(kFromOption.name)) {
    span.first = ParseDayArgument(*from, reckoning);
  }
  if (const auto to = line.Value(kToOption.name)) span.last = ParseDayArgument(*to, reckoning);
  if (span.first > span.last) throw UsageError("--from must not be later than --to");
  return span;
}

CivilDate ParsePictureDay(std::string_view text, const Reckoning& reckoning) {
  const std::string years = "0001-01-01..9999-12-31, the years the picture draws";
  const DayReading reading = ReadDay(text, reckoning);
  const bool date = reading.form == DayForm::Date;
  if (reading.problem == DayProblem::DateOutsideYears ||
      (date && reading.problem == DayProblem::None &&
       (reading.julianDayNumber < kFirstDay || reading.julianDayNumber > kLastDay))) {
    throw UsageError(DateProblemText(IsoDateProblem::OutsideYears, text, reckoning.calendar,
                                     years, false));
  }
  const std::int64_t day = ParseDayArgument(text, reckoning);
  if (day < kFirstDay || day > kLastDay) {
    // Another form is told by the date it names.
    throw UsageError("day " + Quoted(text) + " is " + DayText(day, CivilCalendar::Gregorian) +
                     ", outside " + years);
  }
  return DateOfJulianDayNumber(day);
}

}  // namespace quoravel::cli
