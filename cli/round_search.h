#pragma once
// The search behind next and previous: the days nearest a date, on one side
// of it, that carry a Calendar Round, a Tzolkin date or a Haab date.
#include "cli/commands.h"
#include "cli/output.h"

namespace quoravel::cli {

enum class SearchDirection { Later, Earlier };

// Reads ROUND (the arguments, joined), the option that names the starting
// day (fromOption, default today), --count and --spelling, and prints the
// dates found, nearest first. Throws CliError after printing when the range
// ends before --count dates were found.
int SearchRound(const CommandLine& line, Output& out, SearchDirection direction,
                const char* fromOption);

}  // namespace quoravel::cli
