// quoravel-cli match "PATTERN": every day whose whole Maya date fits what an
// inscription gives, with "*" where the stone cannot be read.
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calendar/day_walk.h"
#include "calendar/long_count_days.h"
#include "calendar/maya_date_pattern.h"
#include "calendar/maya_date_text.h"
#include "cli/argument_values.h"
#include "cli/commands.h"
#include "cli/day_output.h"
#include "cli/output.h"
#include "messages/calendar_problems.h"
#include "messages/typed_text.h"

namespace quoravel::cli {

namespace {

// PATTERN may come as one quoted word or as several words, which is why kMatchCommand accepts any
// number of arguments.
constexpr ArgumentDescription kArguments[] = {
    {"PATTERN",
     "a Long Count, then optionally a Tzolkin date, a Haab date and a Lord of\n"
     "the Night, as an inscription reads: \"9.12.11.5.18 6 Etznab 11 Yax G1\".\n"
     "Any digit, number or name, or the Lord's number, may be *; a digit or\n"
     "number may be a range (10-14) or a list ({11,12}, {1,5-7}) of what the\n"
     "stone may show. A lone \"* *\" (or \"4 *\") after the Long Count is\n"
     "read as the Tzolkin date. Without a Long Count, a Calendar Round alone\n"
     "(\"2 Eb 20 Ceh\"). A Long Count of six or more places (1.0.0.0.0.8)\n"
     "counts from the creation; \"20 Ceh\", the seating of Mac, is read as\n"
     "0 Mac."},
};

// ConstraintsOf reads this as one age or an inclusive range, each end from 0 to 29.
constexpr OptionDescription kMoonAgeOption = {
    "moon-age", "N[-M]",
    "only days whose Moon is N days old (or N to M) at 18:00 UT, as D/E\n"
    "counts from conjunction"};
// ConstraintsOf accepts G or g followed by a single digit from 1 to 9.
constexpr OptionDescription kLordOption = {"lord", "G1..G9",
                                           "only days of this Lord of the Night"};
// The direction names are matched against kDirectionNames exactly, so letter case counts.
constexpr OptionDescription kStationOption = {
    "station", "east|north|west|south", "only days after an 819-day station of this direction"};

// The same list is printed in kMatchCommand's usage line.
const OptionDescription kOptions[] = {
    kFromOption,     kToOption,       kMoonAgeOption,  kLordOption,
    kStationOption,  kFormatOption,   kSpellingOption, kCalendarOption,
    kCorrelationOption, kEraOption,   kBearerOption,   kVerboseOption};

// What a day must have besides the pattern: a Moon's age, a Lord, an
// 819-day station's direction. Each given is named after a day found.
struct Constraints {
  // An inclusive range of Moon ages. ConstraintsOf keeps both ends within 0 to 29 and the second
  // end never below the first.
  std::optional<std::pair<std::int32_t, std::int32_t>> moonAge;
  // The Lord's number, 1 to 9. RunMatch compares it with the Maya date alone, without building any
  // DayFields.
  std::optional<std::int32_t> lord;
  // An index into kDirectionNames, so it can be used to look up the name for Why.
  std::optional<std::int32_t> direction;

  // The Lord is left out here because it is tested before DayFields are made. RunMatch uses this
  // only to decide which message to give when nothing is found.
  bool NeedFields() const { return moonAge || direction; }
  // A constraint that was not given always passes. The age test includes both ends of the range:
  // with 27 to 28, a day whose Moon is 28 days old fits.
  bool Fit(const DayFields& day) const {
    return (!moonAge || (day.moon.age >= moonAge->first && day.moon.age <= moonAge->second)) &&
           (!direction || day.cycles.station.direction == *direction);
  }
  // "; moon 28 days old, 819-day station east": why a day found fits.
  std::string Why(const DayFields& day) const {
    // Each part is added only for a constraint that was given, so an unconstrained line gets no
    // suffix at all.
    std::string why;
    if (moonAge) why += "moon " + std::to_string(day.moon.age) + " days old";
    if (direction) {
      // Joins the parts with a comma, as in " (moon 28 days old, 819-day station east)".
      why += std::string(why.empty() ? "" : ", ") + "819-day station " +
             std::string(kDirectionNames[static_cast<std::size_t>(*direction)]);
    }
    return why.empty() ? why : " (" + why + ")";
  }
};

// Parses the three constraint options. Any malformed value throws a UsageError, so the search
// never starts with a constraint that is only partly read.
Constraints ConstraintsOf(const CommandLine& line) {
  Constraints c;
  if (const auto age = line.Value(kMoonAgeOption.name)) {
    // The search begins at position 1, so a leading minus stays part of the first number. "-3" is
    // therefore rejected as out of range rather than split; "5-9" splits at position 1.
    const std::size_t dash = age->find('-', 1);
    const std::int64_t first = ParseIntegerArgument(age->substr(0, dash), "--moon-age", 0, 29);
    const std::int64_t last =
        dash == std::string::npos
            ? first
            : ParseIntegerArgument(age->substr(dash + 1), "--moon-age", first, 29);
    c.moonAge = {static_cast<std::int32_t>(first), static_cast<std::int32_t>(last)};
  }
  if (const auto lord = line.Value(kLordOption.name)) {
    // The value has to be exactly two characters, so "G10" or "G" fail.
    const bool named = lord->size() == 2 && (lord->front() == 'G' || lord->front() == 'g') &&
                       lord->back() >= '1' && lord->back() <= '9';
    if (!named) throw UsageError("--lord takes G1 to G9, not " + Quoted(*lord));
    // The character's code minus '0' gives the digit: 'G7' gives 7.
    c.lord = lord->back() - '0';
  }
  if (const auto station = line.Value(kStationOption.name)) {
    // The loop does not stop at a match; since the names differ, at most one of them can set
    // direction.
    for (std::size_t i = 0; i < kDirectionNames.size(); ++i) {
      if (*station == kDirectionNames[i]) c.direction = static_cast<std::int32_t>(i);
    }
    // If direction is still unset after the loop, no name matched.
    if (!c.direction) {
      throw UsageError("--station takes east, north, west or south, not " + Quoted(*station));
    }
  }
  return c;
}

// Why a pattern without wildcards fits no day of the span: the Calendar
// Round of every day of the span with its Long Count ("9.12.11.5.18 is
// 6 Eznab 11 Yax on 0683-08-29 and 13 Eznab 1 Zip on 8567-..., not
// 7 Eznab 11 Yax"), or, when the span has none, the nearest such day of
// the range.
std::string WhatTheLongCountGives(const MayaDatePattern& pattern, const DayRange& span,
                                  const Reckoning& reckoning, Spelling spelling) {
  // Explains why an exact pattern found nothing. If its Long Count falls in the span, the
  // explanation lists those days' Calendar Rounds. Otherwise it widens the search to the
  // calendar's whole range and names the nearest day found there.
  const std::string longCount = LongCountPatternText(pattern.longCount, pattern.era);
  const std::vector<std::int64_t> inSpan = DaysOfLongCount(pattern, span, reckoning);
  if (!inSpan.empty()) return WhatTheDaysAre(pattern, inSpan, reckoning, spelling);
  const std::vector<std::int64_t> inRange =
      DaysOfLongCount(pattern, WholeRange(reckoning.calendar), reckoning);
  const std::string spanText = "from " + DayText(span.first, reckoning.calendar) + " to " +
                               DayText(span.last, reckoning.calendar);
  if (inRange.empty()) return "no day " + spanText + " has the Long Count " + longCount;
  // The span bounds become Maya day counts, so they can be compared with the values in inRange.
  const std::int64_t first = MayaDayCount(span.first, reckoning.correlation);
  const std::int64_t last = MayaDayCount(span.last, reckoning.correlation);
  std::int64_t nearest = inRange.front();
  // Every n lies outside the span here, so the distance is always positive. With a span of counts
  // 100 to 200, n = 90 gives 10 and n = 230 gives 30.
  const auto distance = [&](std::int64_t n) { return n < first ? first - n : n - last; };
  for (const std::int64_t n : inRange) {
    // Because the test is a strict <, a tie keeps the earlier day.
    if (distance(n) < distance(nearest)) nearest = n;
  }
  const std::string wanted = PatternText(pattern, spelling, false);
  // The ", not ..." part is added only when the nearest day fails the rest of the pattern and
  // there is something to name.
  return "no day " + spanText + " has the Long Count " + longCount + "; the nearest is " +
         RoundOn(nearest, pattern, reckoning, spelling) +
         (Fits(pattern, MayaDateOf(nearest)) || wanted.empty() ? "" : ", not " + wanted);
}

// Tests every day of the span against the pattern and the constraints, writing each day that fits.
// A pattern that can never fit is a usage error (status 2); a search that finds nothing is a
// CliError (status 1).
int RunMatch(const CommandLine& line, Output& out) {
  const Format format = FormatOf(line);
  const Spelling spelling = SpellingOf(line);
  const Reckoning reckoning = ReckoningOf(line);
  const std::string text = line.Text();
  MayaDateProblem problem;
  const auto pattern = ParseMayaDatePattern(text, problem);
  if (!pattern) throw UsageError(MayaDateProblemText(problem, spelling));
  // Refusing here, before the loop, saves walking up to the whole range for a pattern that has no
  // chance.
  if (const auto never = NeverFitsMessage(text, *pattern, spelling)) throw UsageError(*never);

  const Constraints constraints = ConstraintsOf(line);
  const DayRange span = SearchSpanOf(line, reckoning);
  DayWriter writer(out, format, spelling);
  std::int64_t found = 0;
  // Only the Maya date is needed to test a day, and the Moon and the
  // station for the constraints; the rest of its fields are made for the
  // days that fit.
  for (std::int64_t jdn = span.first; jdn <= span.last; ++jdn) {
    const MayaDate maya = MayaDateOf(MayaDayCount(jdn, reckoning.correlation));
    // The cheap tests on the Maya date come first, so DayFieldsOf runs only for days that pass
    // them.
    if (!Fits(*pattern, maya) || (constraints.lord && maya.lord != *constraints.lord)) continue;
    const DayFields day = DayFieldsOf(jdn, reckoning);
    if (!constraints.Fit(day)) continue;
    writer.Write(day, MayaDateText(maya, spelling) + " " + DayText(jdn, reckoning.calendar) +
                          constraints.Why(day) + "\n");
    ++found;
  }
  // The footer is written even when nothing was found, before the error is thrown.
  WriteFooter(out, line, format, reckoning);
  if (found == 0) {
    // Only an exact pattern with no constraints gets the detailed explanation; any wildcard or
    // constraint gets the general message.
    const bool constrained = constraints.NeedFields() || constraints.lord;
    throw CliError(!HasWildcard(*pattern) && !constrained
                       ? WhatTheLongCountGives(*pattern, span, reckoning, spelling)
                       : "no day from " + DayText(span.first, reckoning.calendar) + " to " +
                             DayText(span.last, reckoning.calendar) + " fits " + Quoted(text) +
                             (constrained ? " with the constraints given" : ""));
  }
  return 0;
}

}  // namespace

// Takes at least 1 argument and any number after that, because a pattern may span several words.
const CommandDescription kMatchCommand = {
    "match",
    "match PATTERN [--from DAY] [--to DAY] [--moon-age N[-M]] [--lord G] [--station S] "
    "[--format F] [--spelling S] [--calendar C] [--correlation VALUE] [--era N] [--bearer B] "
    "[--verbose]",
    "every day whose Maya date fits a pattern, gaps as *",
    "Prints every day from -9999-01-01 to 9999-12-31 (or from --from to --to)\n"
    "whose Long Count, Tzolkin and Haab dates and Lord of the Night fit\n"
    "PATTERN, one line each: the whole Maya date, then the date, and the\n"
    "Moon's age and the station when --moon-age and --station ask for them,\n"
    "so each line shows why it fits. Days before the creation are found by\n"
    "their Long Count as the inscriptions write it (12.19.19.17.19 is the day\n"
    "before it, 13.0.0.0.0 the creation). Exits with 1 when no day fits, and\n"
    "refuses at once a pattern that can never fit.\n",
    kArguments,
    kOptions,
    1,
    kAnyNumber,
    "match \"9.10-14.*.*.* 6 Eznab 11 Yax\" --lord G1",
    RunMatch,
};

}  // namespace quoravel::cli
