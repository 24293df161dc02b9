// quoravel-cli previous ROUND: the latest days before a date that carry a
// Calendar Round, a Tzolkin or a Haab date.
#include "cli/argument_values.h"
#include "cli/commands.h"
#include "cli/round_search.h"

namespace quoravel::cli {

namespace {

constexpr ArgumentDescription kArguments[] = {
    {"ROUND", "\"4 Ahau 8 Cumku\", \"4 Ahau\" or \"8 Cumku\", in either spelling"},
};

constexpr OptionDescription kOptions[] = {
    {"before", "YYYY-MM-DD", "search the days before this one (default: today)"},
    {"count", "N", "how many dates to list, 1 to 10000000 (default: 1)"},
    kSpellingOption,
    kCalendarOption,
    kCorrelationOption,
};

int RunPrevious(const CommandLine& line, Output& out) {
  return SearchRound(line, out, SearchDirection::Earlier, "before");
}

}  // namespace

const CommandDescription kPreviousCommand = {
    "previous",
    "previous ROUND [--before YYYY-MM-DD] [--count N] [--spelling S] [--calendar C] [--correlation "
    "VALUE]",
    "the days before a date with a Calendar Round, Tzolkin or Haab date",
    "Prints the last N days strictly before a day that carry a Calendar Round,\n"
    "a Tzolkin date or a Haab date, latest first. When the range starts at\n"
    "-9999-01-01 before N were found, prints those found and exits with 1.\n",
    kArguments,
    kOptions,
    1,
    kAnyNumber,
    "previous \"4 Ahau 8 Cumku\" --before 2012-12-21 --count 2",
    RunPrevious,
};

}  // namespace quoravel::cli
