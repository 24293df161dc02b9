// quoravel-cli match "PATTERN": every day whose whole Maya date fits what an
// inscription gives, with "*" where the stone cannot be read.
#include <cstdlib>
#include <string>
#include <vector>

#include "calendar/day_walk.h"
#include "calendar/maya_date_pattern.h"
#include "cli/argument_values.h"
#include "cli/commands.h"
#include "cli/day_output.h"
#include "cli/output.h"
#include "messages/typed_text.h"

namespace quoravel::cli {

namespace {

constexpr ArgumentDescription kArguments[] = {
    {"PATTERN",
     "a Long Count, then optionally a Tzolkin date, a Haab date and a Lord of\n"
     "the Night, as an inscription reads: \"9.12.11.5.18 6 Etznab 11 Yax G1\".\n"
     "Any digit, number or name, or the Lord's number, may be *. A lone\n"
     "\"* *\" (or \"4 *\") after the Long Count is read as the Tzolkin date."},
};

const OptionDescription kOptions[] = {kFromOption,    kToOption,          kFormatOption,
                                      kSpellingOption, kCalendarOption, kCorrelationOption,
                                      kBearerOption};

// "6 Eznab 11 Yax on 0683-08-29": the Calendar Round of a day, with its
// Lord when the pattern gives one.
std::string RoundOn(std::int64_t n, const MayaDatePattern& pattern, const Reckoning& reckoning,
                    Spelling spelling) {
  MayaDatePattern parts;
  parts.hasTzolkin = parts.hasHaab = true;
  parts.hasLord = pattern.hasLord;
  return PatternText(PatternOfDate(MayaDateOf(n), parts), spelling, false) + " on " +
         DayText(n + reckoning.correlation, reckoning.calendar);
}

// Why a pattern without wildcards fits no day of the span: the Calendar
// Round of every day of the span with its Long Count ("9.12.11.5.18 is
// 6 Eznab 11 Yax on 0683-08-29 and 13 Eznab 1 Zip on 8567-..., not
// 7 Eznab 11 Yax"), or, when the span has none, the nearest such day of
// the range.
std::string WhatTheLongCountGives(const MayaDatePattern& pattern, const DayRange& span,
                                  const Reckoning& reckoning, Spelling spelling) {
  const std::int64_t value = ValueOfLongCount(pattern.longCount);
  const std::string longCount = LongCountPatternText(pattern.longCount);
  const std::string wanted = PatternText(pattern, spelling, false);
  const std::string notWanted = wanted.empty() ? "" : ", not " + wanted;
  const std::int64_t first = MayaDayCount(span.first, reckoning.correlation);
  const std::int64_t last = MayaDayCount(span.last, reckoning.correlation);
  const std::vector<std::int64_t> inSpan = DayCountsWithLongCount(value, first, last);
  if (!inSpan.empty()) {
    std::string rounds;
    for (std::size_t i = 0; i < inSpan.size(); ++i) {
      rounds += (i == 0 ? "" : i + 1 == inSpan.size() ? " and " : ", ") +
                RoundOn(inSpan[i], pattern, reckoning, spelling);
    }
    return longCount + " is " + rounds + notWanted;
  }
  const DayRange range = WholeRange(reckoning.calendar);
  const std::vector<std::int64_t> inRange =
      DayCountsWithLongCount(value, MayaDayCount(range.first, reckoning.correlation),
                             MayaDayCount(range.last, reckoning.correlation));
  const std::string spanText = "from " + DayText(span.first, reckoning.calendar) + " to " +
                               DayText(span.last, reckoning.calendar);
  if (inRange.empty()) return "no day " + spanText + " has the Long Count " + longCount;
  std::int64_t nearest = inRange.front();
  const auto distance = [&](std::int64_t n) { return n < first ? first - n : n - last; };
  for (const std::int64_t n : inRange) {
    if (distance(n) < distance(nearest)) nearest = n;
  }
  const MayaDate read = MayaDateOf(nearest);
  return "no day " + spanText + " has the Long Count " + longCount + "; the nearest is " +
         RoundOn(nearest, pattern, reckoning, spelling) + (Fits(pattern, read) ? "" : notWanted);
}

int RunMatch(const CommandLine& line, Output& out) {
  const Format format = FormatOf(line);
  const Spelling spelling = SpellingOf(line);
  const Reckoning reckoning = ReckoningOf(line);
  const std::string text = line.Text();
  std::string error;
  const auto pattern = ParseMayaDatePattern(text, spelling, error);
  if (!pattern) throw UsageError(error);
  if (const auto never = NeverFitsMessage(text, *pattern, spelling)) throw UsageError(*never);

  const DayRange span = SearchSpanOf(line, reckoning);
  DayWriter writer(out, format, spelling);
  DayFields day = DayFieldsOf(span.first, reckoning);
  std::int64_t found = 0;
  while (true) {
    if (Fits(*pattern, day.maya)) {
      writer.Write(day, MayaDateText(day.maya, spelling) + " " +
                            DayText(day.julianDayNumber, reckoning.calendar) + "\n");
      ++found;
    }
    if (day.julianDayNumber == span.last) break;
    StepOneDay(day, reckoning);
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
    "[--correlation VALUE] [--bearer B]",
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
