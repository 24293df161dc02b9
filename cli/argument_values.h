#pragma once
// Reading the values of arguments and options; every refusal is a
// UsageError that names what was wrong and what is accepted.
#include <cstdint>
#include <string_view>

#include "calendar/date_serial.h"
#include "calendar/maya_names.h"
#include "cli/commands.h"

namespace quoravel::cli {

// YYYY-MM-DD in 0001-01-01..9999-12-31.
CivilDate ParseDateArgument(std::string_view text);

// A whole number in [min, max]; `what` names it in the message ("--count").
std::int64_t ParseIntegerArgument(std::string_view text, std::string_view what, std::int64_t min,
                                  std::int64_t max);

// --spelling colonial|modern, for the commands that print names.
inline constexpr OptionDescription kSpellingOption = {
    "spelling", "colonial|modern",
    "names of day signs and months: colonial, as the window shows them\n"
    "(Ahau, Cumku; the default), or modern (Ajaw, Kumk'u)"};
Spelling SpellingOf(const CommandLine& line);

}  // namespace quoravel::cli
