// quoravel-cli longcount B.K.T.U.K: every day of a span with that Long
// Count. From the creation on the Baktun digit wraps after 20, and before it
// the eras are 13 Baktun long, so one count names days of several eras.
#include <string>
#include <vector>

#include "calendar/maya_date_pattern.h"
#include "calendar/maya_date_text.h"
#include "cli/argument_values.h"
#include "cli/commands.h"
#include "calendar/long_count_days.h"
#include "cli/day_output.h"
#include "cli/output.h"
#include "messages/calendar_problems.h"
#include "messages/typed_text.h"

namespace quoravel::cli {

namespace {

// The one argument this command takes: both the minimum and the maximum argument count in
// kLongCountCommand are 1.
constexpr ArgumentDescription kArguments[] = {
    {"B.K.T.U.K", "Baktun 0..19, Katun 0..19, Tun 0..19, Uinal 0..17 and Kin 0..19;\n"
                  "places above the Baktun (1.0.0.0.0.8) count from the creation"},
};

const OptionDescription kOptions[] = {kFromOption,     kToOption,       kFormatOption,
                                      kSpellingOption, kCalendarOption, kCorrelationOption,
                                      kEraOption,      kBearerOption,   kVerboseOption};

// Parses the argument as a Long Count without wildcards and lists every Maya day count in the
// search span that has it. Each count becomes a Julian day number by adding the correlation. If no
// day has the count, a CliError is thrown, which main reports with exit status 1.
int RunLongCount(const CommandLine& line, Output& out) {
  const Format format = FormatOf(line);
  const Spelling spelling = SpellingOf(line);
  const Reckoning reckoning = ReckoningOf(line);
  const std::string& text = line.arguments[0];
  MayaDateProblem problem;
  MayaDatePattern pattern;
  // Places above the Baktun, as in 1.0.0.0.0.8, are returned through pattern.era, and that era
  // then narrows DaysOfLongCount to one day.
  const auto longCount = ParseLongCountPattern(text, pattern.era, problem);
  if (!longCount) throw UsageError(MayaDateProblemText(problem, spelling));
  pattern.longCount = *longCount;
  // A * would name many Long Counts at once, so the command refuses it as a usage error (status 2)
  // and points to match.
  if (HasWildcard(pattern)) {
    throw UsageError(Quoted(text) + " has a *: match lists the dates of a Long Count with *");
  }
  const DayRange span = SearchSpanOf(line, reckoning);
  // Every era's day, unless places above the Baktun or --era name one.
  const std::vector<std::int64_t> days = DaysOfLongCount(pattern, span, reckoning);
  // This is the "no day of the span has a longcount Long Count" case of exit status 1. main
  // flushes what was printed, then reports this message.
  if (days.empty()) {
    throw CliError("no day from " + DayText(span.first, reckoning.calendar) + " to " +
                   DayText(span.last, reckoning.calendar) + " has the Long Count " +
                   LongCountPatternText(pattern.longCount, pattern.era));
  }
  DayWriter writer(out, format, spelling);
  for (const std::int64_t n : days) {
    // Day count 0, the creation, lands on the correlation's own Julian day number; a day count of
    // n lands n days after it.
    const std::int64_t julianDayNumber = n + reckoning.correlation;
    writer.Write(DayFieldsOf(julianDayNumber, reckoning),
                 DayText(julianDayNumber, reckoning.calendar) + "\n");
  }
  // The footer is written after every day; with --verbose it names the correlation.
  WriteFooter(out, line, format, reckoning);
  return 0;
}

}  // namespace

// Minimum and maximum argument counts are both 1. The example uses a five-place count, so every
// era's day in the default span is listed.
const CommandDescription kLongCountCommand = {
    "longcount",
    "longcount B.K.T.U.K [--from DAY] [--to DAY] [--format F] [--spelling S] [--calendar C] "
    "[--correlation VALUE] [--era N] [--bearer B] [--verbose]",
    "every date of years -9999..9999 with a Long Count",
    "Prints every date from -9999-01-01 to 9999-12-31 (or from --from to --to)\n"
    "whose Long Count has these five digits, earliest first. From the creation\n"
    "on, the Baktun digit starts again at 0 after 19, so one Long Count names\n"
    "dates 2,880,000 days apart; before it, days are counted in eras of 13\n"
    "Baktun that end at the creation, as the inscriptions write them\n"
    "(12.19.19.17.19 is the day before it); 13.0.0.0.0 also names the day\n"
    "that ends each of those eras, the creation among them. Exits with 1 when\n"
    "no day of the span has the Long Count.\n",
    kArguments,
    kOptions,
    1,
    1,
    "longcount 12.19.13.4.0",
    RunLongCount,
};

}  // namespace quoravel::cli
