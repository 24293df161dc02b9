#pragma once
// "-" for a DAY: many days at once, one a line from standard input, each in
// any form a DAY takes. Blank lines and everything from a "#" on are left
// out. A line that is no day is reported by its number on standard error
// ("quoravel-cli date: line 3: ...") and the lines go on; the command then
// exits with 1.
#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/day_walk.h"

namespace quoravel::cli {

inline constexpr std::string_view kStandardInputDay = "-";

// Calls `each` with the text of every line of `in` that holds something;
// a UsageError or CliError that it throws is reported with the line's
// number and the next line goes on (a failed write stops everything).
// Returns 0 when every line went through, else 1.
int ForEachLine(std::istream& in, const std::function<void(const std::string& text)>& each);

// The day of a DAY argument, or with "-" each line's day of standard input,
// given to `each`. Returns the command's exit status, as ForEachLine does.
int ForEachDay(const std::string& argument, const Reckoning& reckoning,
               const std::function<void(std::int64_t julianDayNumber)>& each);

// The same for a command's one optional DAY argument: today when it is not
// given.
int ForEachDayOrToday(const std::vector<std::string>& arguments, const Reckoning& reckoning,
                      const std::function<void(std::int64_t julianDayNumber)>& each);

}  // namespace quoravel::cli
