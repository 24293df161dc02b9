// quoravel-cli next ROUND: the next days after a date that carry a Calendar
// Round, a Tzolkin or a Haab date.
#include "cli/argument_values.h"
#include "cli/commands.h"
#include "cli/round_search.h"

namespace quoravel::cli {

namespace {

// A ROUND can be written as several words, which is why kNextCommand takes any number of
// arguments.
constexpr ArgumentDescription kArguments[] = {
    {"ROUND", "\"4 Ahau 8 Cumku\", \"4 Ahau\" or \"8 Cumku\", in either spelling"},
};

// Unlike longcount and match, there are no --format or --era options here; --after and --count are
// left to SearchRound.
constexpr OptionDescription kOptions[] = {
    {"after", "YYYY-MM-DD", "search the days after this one (default: today)"},
    {"count", "N", "how many dates to list, 1 to 10000000 (default: 1)"},
    kSpellingOption,
    kCalendarOption,
    kCorrelationOption,
};

// All the work happens in SearchRound; this command only picks later days and names "after" as the
// option that sets the starting day.
int RunNext(const CommandLine& line, Output& out) {
  return SearchRound(line, out, SearchDirection::Later, "after");
}

}  // namespace

// By its own description, exits with 1 if the range ends before N dates are found, after printing
// those it did find.
const CommandDescription kNextCommand = {
    "next",
    "next ROUND [--after YYYY-MM-DD] [--count N] [--spelling S] [--calendar C] [--correlation "
    "VALUE]",
    "the days after a date with a Calendar Round, Tzolkin or Haab date",
    "Prints the first N days strictly after a day that carry a Calendar Round,\n"
    "a Tzolkin date or a Haab date, earliest first. When the range ends at\n"
    "9999-12-31 before N were found, prints those found and exits with 1.\n",
    kArguments,
    kOptions,
    1,
    kAnyNumber,
    "next \"4 Ahau 8 Cumku\" --after 2012-12-21 --count 2",
    RunNext,
};

}  // namespace quoravel::cli
