#include "cli/argument_values.h"

#include <cstdlib>
#include <vector>

#include "calendar/correlation.h"
#include "calendar/decimal_number.h"
#include "calendar/iso_date.h"
#include "calendar/maya_date_pattern.h"
#include "calendar/maya_date_text.h"
#include "calendar/today.h"
#include "cli/long_count_days.h"
#include "cli/notes.h"
#include "messages/typed_text.h"

namespace quoravel::cli {

namespace {

constexpr std::int64_t kMaxCorrelation = 2147483647;
constexpr std::string_view kJulianDayPrefix = "jdn:";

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

// The date of a text, checked against the years firstYear..lastYear and the
// calendar; `range` names those years in the message. `otherForms` names
// the other forms a day may take, for a text that is not a date at all.
CivilDate ParseDate(std::string_view text, CivilCalendar calendar, std::int32_t firstYear,
                    std::int32_t lastYear, const std::string& range, bool otherForms) {
  CivilDate date;
  switch (ReadIsoDate(text, calendar, firstYear, lastYear, date)) {
    case IsoDateProblem::None:
      return date;
    case IsoDateProblem::NotADate:
      throw UsageError(Quoted(text) + (otherForms
                                           ? " is not a day of the form YYYY-MM-DD, B.K.T.U.K "
                                             "or jdn:N"
                                           : " is not a date of the form YYYY-MM-DD"));
    case IsoDateProblem::OutsideYears:
      throw UsageError("date " + Quoted(text) + " is outside " + range);
    case IsoDateProblem::DoesNotExist:
      throw UsageError("date " + Quoted(text) + " does not exist in the " +
                       CalendarName(calendar) + " calendar");
    case IsoDateProblem::NotCanonical:
      break;
  }
  throw UsageError("date " + Quoted(text) + " must be written YYYY-MM-DD");
}

std::string RangeText(CivilCalendar calendar) {
  const DayRange range = WholeRange(calendar);
  return DayText(range.first, calendar) + ".." + DayText(range.last, calendar);
}

std::int64_t ParseJulianDayNumber(std::string_view text, CivilCalendar calendar) {
  const DayRange range = WholeRange(calendar);
  const std::string accepted = "jdn:" + std::to_string(range.first) + "..jdn:" +
                               std::to_string(range.last) + " (" + RangeText(calendar) + ")";
  const std::string_view number = text.substr(kJulianDayPrefix.size());
  std::int64_t value = 0;
  const NumberProblem problem = ReadWholeNumber(number, value);
  if (problem == NumberProblem::NotANumber) {
    throw UsageError(Quoted(text) + " is not a Julian day number: write jdn: and a whole "
                                    "number, such as jdn:2000000");
  }
  if (problem == NumberProblem::TooLarge && !number.starts_with('-')) {
    throw UsageError("day " + Quoted(text) + " is too large: days run " + accepted);
  }
  if (problem == NumberProblem::TooLarge || value < range.first || value > range.last) {
    throw UsageError("day " + Quoted(text) + " is outside " + accepted);
  }
  return value;
}

// A day written as a Long Count, alone or followed by its Calendar Round
// and Lord of the Night: "9.9.2.4.8" or "9.9.2.4.8 5 Lamat 1 Mol G7".
std::int64_t ParseLongCountDay(std::string_view text, const Reckoning& reckoning) {
  std::string error;
  const auto pattern = ParseMayaDatePattern(text, Spelling::Colonial, error);
  if (!pattern) throw UsageError(error);
  if (HasWildcard(*pattern)) {
    throw UsageError(Quoted(text) + " has a *, but a day needs every digit and name (match " +
                     "lists the days that fit)");
  }
  const DayRange range = WholeRange(reckoning.calendar);
  const std::vector<std::int64_t> days = DaysOfLongCount(*pattern, range, reckoning);
  const std::string longCount = LongCountPatternText(pattern->longCount, pattern->era);
  if (days.empty()) {
    const bool eraChosen = !pattern->era && reckoning.era;
    throw UsageError(longCount + " names no day from " + RangeText(reckoning.calendar) +
                     (eraChosen ? " in era " + std::to_string(*reckoning.era) : "") +
                     " by this correlation");
  }
  std::vector<std::int64_t> fitting;
  for (const std::int64_t n : days) {
    if (Fits(*pattern, MayaDateOf(n))) fitting.push_back(n);
  }
  if (fitting.empty()) {
    throw UsageError(Quoted(text) + " names no day: " +
                     WhatTheDaysAre(*pattern, days, reckoning, Spelling::Colonial));
  }
  // The current era's day (its day count is the value itself), or the day
  // nearest to it.
  const std::int64_t value = ValueOfLongCount(pattern->longCount);
  std::int64_t chosen = fitting.front();
  for (const std::int64_t n : fitting) {
    if (std::abs(n - value) < std::abs(chosen - value)) chosen = n;
  }
  const std::int64_t day = chosen + reckoning.correlation;
  if (fitting.size() > 1) {
    const std::size_t more = fitting.size() - 1;
    NoteOnce("era", longCount + " is read " +
                        (chosen == value ? "in the current era, as " : "as ") +
                        DayText(day, reckoning.calendar) + "; " + std::to_string(more) +
                        " more day" + (more > 1 ? "s" : "") + " of the range " +
                        (more > 1 ? "have" : "has") + " it (see quoravel-cli longcount " +
                        longCount + "): give its Calendar Round, --era N, or the day as " +
                        "YYYY-MM-DD or jdn:N");
  }
  return day;
}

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
  std::string words = "the Julian day number of the Long Count's day zero: a whole number, or";
  for (std::size_t i = 0; i < kNamedCorrelations.size(); ++i) {
    const NamedCorrelation& c = kNamedCorrelations[i];
    words += i == 0 ? " " : i + 1 == kNamedCorrelations.size() ? " or " : ", ";
    words += std::string(c.name) + " (" + std::to_string(c.julianDayNumber) +
             (i == 0 ? ", the default)" : ")");
  }
  return WrappedHelp(words);
}

std::string BearerHelp() {
  std::string words = "the system of year bearers:";
  for (std::size_t i = 0; i < kYearBearerSystems.size(); ++i) {
    const YearBearerSystem& s = kYearBearerSystems[i];
    words += i == 0 ? " " : i + 1 == kYearBearerSystems.size() ? " or " : ", ";
    words += std::string(s.name) + " (" + (i == 0 ? "the day of " : "of ") +
             std::to_string(s.yearStart) + " Pop: " + std::string(s.bearers) +
             (i == 0 ? "; the default)" : ")");
  }
  return WrappedHelp(words);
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
      std::string names;
      for (const NamedCorrelation& c : kNamedCorrelations) {
        names += (names.empty() ? "" : ", ") + std::string(c.name);
      }
      throw UsageError("--correlation takes a whole number or one of " + names + ", not " +
                       Quoted(*correlation));
    }
  }
  if (const auto bearer = line.Value(kBearerOption.name)) {
    const auto system = FindYearBearerSystem(*bearer);
    if (!system) {
      std::string names;
      for (const YearBearerSystem& s : kYearBearerSystems) {
        names += (names.empty() ? "" : ", ") + std::string(s.name);
      }
      throw UsageError("--bearer takes one of " + names + ", not " + Quoted(*bearer));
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
  if (text.starts_with(kJulianDayPrefix)) return ParseJulianDayNumber(text, reckoning.calendar);
  if (text.find('.') != std::string_view::npos) return ParseLongCountDay(text, reckoning);
  return JulianDayNumberOf(ParseDate(text, reckoning.calendar, kFirstYear, kLastYear,
                                     "-9999-01-01..9999-12-31", true),
                           reckoning.calendar);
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

std::string DayText(std::int64_t julianDayNumber, CivilCalendar calendar) {
  char text[kIsoDateMaxLength];
  const int length = FormatIsoDate(DateOfJulianDayNumber(julianDayNumber, calendar), text);
  return std::string(text, static_cast<std::size_t>(length));
}

CivilDate ParsePictureDate(std::string_view text) {
  return ParseDate(text, CivilCalendar::Gregorian, 1, 9999,
                   "0001-01-01..9999-12-31, the years the picture draws", false);
}

}  // namespace quoravel::cli
