// quoravel-cli next ROUND and previous ROUND: the days nearest a date, on
// one side of it, that carry a Calendar Round, a Tzolkin or a Haab date.
#include <array>
#include <string>

#include "calendar/maya_date.h"
#include "calendar/maya_date_pattern.h"
#include "calendar/maya_date_text.h"
#include "calendar/round_search.h"
#include "calendar/today.h"
#include "cli/argument_values.h"
#include "cli/commands.h"
#include "cli/day_output.h"
#include "cli/output.h"
#include "messages/calendar_problems.h"

namespace quoravel::cli {

namespace {

constexpr std::int64_t kMaxCount = 10000000;

constexpr ArgumentDescription kArguments[] = {
    {"ROUND", "\"4 Ahau 8 Cumku\", \"4 Ahau\" or \"8 Cumku\", in either spelling"},
};

constexpr OptionDescription kCountOption = {
    "count", "N", "how many dates to list, 1 to 10000000 (default: 1)"};

// The day a search starts from, then the options both directions share.
std::array<OptionDescription, 9> SearchOptions(OptionDescription from) {
  return {from,           kCountOption,       kFormatOption, kSpellingOption, kCalendarOption,
          kCorrelationOption, kEraOption,     kBearerOption, kVerboseOption};
}

const auto kNextOptions =
    SearchOptions({"after", "DAY", "search the days after this one (default: today)"});
const auto kPreviousOptions =
    SearchOptions({"before", "DAY", "search the days before this one (default: today)"});

// Reads ROUND, the day to start from (fromOption, default today), --count
// and the options of the output, and prints the dates found, nearest first. Throws
// CliError after printing when the range ends before --count dates were
// found.
int SearchRound(const CommandLine& line, Output& out, SearchDirection direction,
                const char* fromOption) {
  const Format format = FormatOf(line);
  const Spelling spelling = SpellingOf(line);
  const Reckoning reckoning = ReckoningOf(line);
  const std::string text = line.Text();
  MayaDateProblem problem;
  const auto pattern = ParseRoundPattern(text, problem);
  if (!pattern) throw UsageError(MayaDateProblemText(problem, spelling));
  if (const auto never = NeverFitsMessage(text, *pattern, spelling)) throw UsageError(*never);

  const auto countText = line.Value("count");
  const std::int64_t wanted =
      countText ? ParseIntegerArgument(*countText, "--count", 1, kMaxCount) : 1;
  const auto fromText = line.Value(fromOption);
  const std::int64_t from = fromText ? ParseDayArgument(*fromText, reckoning) : Today();

  const DayRange range = WholeRange(reckoning.calendar);
  const bool later = direction == SearchDirection::Later;
  DayWriter writer(out, format, spelling);
  std::int64_t found = 0;
  for (std::int64_t day = from; found < wanted; ++found) {
    const auto next = NearestDayFitting(*pattern, day, direction, reckoning.correlation, range);
    if (!next) break;
    day = *next;
    writer.Write(DayFieldsOf(day, reckoning),
                 MayaDateText(MayaDateOf(MayaDayCount(day, reckoning.correlation)), spelling) + " " +
                     DayText(day, reckoning.calendar) + "\n");
  }
  WriteFooter(out, line, format, reckoning);
  if (found < wanted) {
    throw CliError("found " + std::to_string(found) + " of " + std::to_string(wanted) +
                   " dates asked for; the range " + (later ? "ends at " : "starts at ") +
                   DayText(later ? range.last : range.first, reckoning.calendar));
  }
  return 0;
}

int RunNext(const CommandLine& line, Output& out) {
  return SearchRound(line, out, SearchDirection::Later, "after");
}

int RunPrevious(const CommandLine& line, Output& out) {
  return SearchRound(line, out, SearchDirection::Earlier, "before");
}

}  // namespace

const CommandDescription kNextCommand = {
    "next",
    "next ROUND [--after DAY] [--count N] [--format F] [--spelling S] [--calendar C] "
    "[--correlation VALUE] [--era N] [--bearer B] [--verbose]",
    "the days after a date with a Calendar Round, Tzolkin or Haab date",
    "Prints the first N days strictly after a day that carry a Calendar Round,\n"
    "a Tzolkin date or a Haab date, earliest first, each as match prints it:\n"
    "its whole Maya date, then its date. When the range ends at\n"
    "9999-12-31 before N were found, prints those found and exits with 1.\n",
    kArguments,
    kNextOptions,
    1,
    kAnyNumber,
    "next \"4 Ahau 8 Cumku\" --after 2012-12-21 --count 2",
    RunNext,
};

const CommandDescription kPreviousCommand = {
    "previous",
    "previous ROUND [--before DAY] [--count N] [--format F] [--spelling S] [--calendar C] "
    "[--correlation VALUE] [--era N] [--bearer B] [--verbose]",
    "the days before a date with a Calendar Round, Tzolkin or Haab date",
    "Prints the last N days strictly before a day that carry a Calendar Round,\n"
    "a Tzolkin date or a Haab date, latest first, each as match prints it.\n"
    "When the range starts at\n"
    "-9999-01-01 before N were found, prints those found and exits with 1.\n",
    kArguments,
    kPreviousOptions,
    1,
    kAnyNumber,
    "previous \"4 Ahau 8 Cumku\" --before 2012-12-21 --count 2",
    RunPrevious,
};

}  // namespace quoravel::cli
