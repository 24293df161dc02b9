// quoravel-cli match "PATTERN": every day whose whole Maya date fits what an
// inscription gives, with "*" where the stone cannot be read.
#include <cstdlib>
#include <string>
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

constexpr ArgumentDescription kArguments[] = {
    {"PATTERN",
     "a Long Count, then optionally a Tzolkin date, a Haab date and a Lord of\n"
     "the Night, as an inscription reads: \"9.12.11.5.18 6 Etznab 11 Yax G1\".\n"
     "Any digit, number or name, or the Lord's number, may be *. A lone\n"
     "\"* *\" (or \"4 *\") after the Long Count is read as the Tzolkin date.\n"
     "Without a Long Count, a Calendar Round alone (\"2 Eb 20 Ceh\"). A\n"
     "Long Count of six or more places (1.0.0.0.0.8) counts from the\n"
     "creation; \"20 Ceh\", the seating of Mac, is read as 0 Mac."},
};

const OptionDescription kOptions[] = {kFromOption,    kToOption,          kFormatOption,
                                      kSpellingOption, kCalendarOption, kCorrelationOption,
                                      kEraOption, kBearerOption};

// Why a pattern without wildcards fits no day of the span: the Calendar
// Round of every day of the span with its Long Count ("9.12.11.5.18 is
// 6 Eznab 11 Yax on 0683-08-29 and 13 Eznab 1 Zip on 8567-..., not
// 7 Eznab 11 Yax"), or, when the span has none, the nearest such day of
// the range.
std::string WhatTheLongCountGives(const MayaDatePattern& pattern, const DayRange& span,
                                  const Reckoning& reckoning, Spelling spelling) {
  const std::string longCount = LongCountPatternText(pattern.longCount, pattern.era);
  const std::vector<std::int64_t> inSpan = DaysOfLongCount(pattern, span, reckoning);
  if (!inSpan.empty()) return WhatTheDaysAre(pattern, inSpan, reckoning, spelling);
  const std::vector<std::int64_t> inRange =
      DaysOfLongCount(pattern, WholeRange(reckoning.calendar), reckoning);
  const std::string spanText = "from " + DayText(span.first, reckoning.calendar) + " to " +
                               DayText(span.last, reckoning.calendar);
  if (inRange.empty()) return "no day " + spanText + " has the Long Count " + longCount;
  const std::int64_t first = MayaDayCount(span.first, reckoning.correlation);
  const std::int64_t last = MayaDayCount(span.last, reckoning.correlation);
  std::int64_t nearest = inRange.front();
  const auto distance = [&](std::int64_t n) { return n < first ? first - n : n - last; };
  for (const std::int64_t n : inRange) {
    if (distance(n) < distance(nearest)) nearest = n;
  }
  const std::string wanted = PatternText(pattern, spelling, false);
  return "no day " + spanText + " has the Long Count " + longCount + "; the nearest is " +
         RoundOn(nearest, pattern, reckoning, spelling) +
         (Fits(pattern, MayaDateOf(nearest)) || wanted.empty() ? "" : ", not " + wanted);
}

int RunMatch(const CommandLine& line, Output& out) {
  const Format format = FormatOf(line);
  const Spelling spelling = SpellingOf(line);
  const Reckoning reckoning = ReckoningOf(line);
  const std::string text = line.Text();
  MayaDateProblem problem;
  const auto pattern = ParseMayaDatePattern(text, problem);
  if (!pattern) throw UsageError(MayaDateProblemText(problem, spelling));
  if (const auto never = NeverFitsMessage(text, *pattern, spelling)) throw UsageError(*never);

  const DayRange span = SearchSpanOf(line, reckoning);
  DayWriter writer(out, format, spelling);
  std::int64_t found = 0;
  // Only the Maya date is needed to test a day; the rest of its fields are
  // made for the days that fit.
  for (std::int64_t jdn = span.first; jdn <= span.last; ++jdn) {
    const MayaDate maya = MayaDateOf(MayaDayCount(jdn, reckoning.correlation));
    if (!Fits(*pattern, maya)) continue;
    writer.Write(DayFieldsOf(jdn, reckoning),
                 MayaDateText(maya, spelling) + " " + DayText(jdn, reckoning.calendar) + "\n");
    ++found;
  }
  if (found == 0) {
    throw CliError(!HasWildcard(*pattern)
                       ? WhatTheLongCountGives(*pattern, span, reckoning, spelling)
                       : "no day from " + DayText(span.first, reckoning.calendar) + " to " +
                             DayText(span.last, reckoning.calendar) + " fits " + Quoted(text));
  }
  return 0;
}

}  // namespace

const CommandDescription kMatchCommand = {
    "match",
    "match PATTERN [--from DAY] [--to DAY] [--format F] [--spelling S] [--calendar C] "
    "[--correlation VALUE] [--era N] [--bearer B]",
    "every day whose Maya date fits a pattern, gaps as *",
    "Prints every day from -9999-01-01 to 9999-12-31 (or from --from to --to)\n"
    "whose Long Count, Tzolkin and Haab dates and Lord of the Night fit\n"
    "PATTERN, one line each: the whole Maya date, then the date. Days before\n"
    "the creation are found by their Long Count as the inscriptions write it\n"
    "(12.19.19.17.19 is the day before it). Exits with 1 when no day fits,\n"
    "and refuses at once a pattern that can never fit.\n",
    kArguments,
    kOptions,
    1,
    kAnyNumber,
    "match \"9.*.*.*.* 5 Lamat 1 Mol\" --from 9.0.0.0.0 --to 10.0.0.0.0",
    RunMatch,
};

}  // namespace quoravel::cli
