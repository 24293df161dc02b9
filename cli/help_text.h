#pragma once
// The --help texts, made from the command tables, and the fixed texts of the
// program's help that its manual page shares.
#include <span>
#include <string>

#include "cli/commands.h"

namespace quoravel::cli {

// The forms of a command line, after "quoravel-cli ".
inline constexpr const char* kProgramUsages[] = {
    "COMMAND [ARGUMENTS] [OPTIONS]", "help COMMAND", "--help | --version"};

inline constexpr const char* kProgramDescription =
    "The Maya Calendar Round, Long Count and gear-train picture of a day,\n"
    "without a window.\n";

inline constexpr const char* kConventions =
    "Options go anywhere after the command, as --opt value or --opt=value;\n"
    "\"--\" ends the options. A DAY is given in any of three forms: a date\n"
    "YYYY-MM-DD of years -9999 to 9999 in astronomical numbering (year 0 is\n"
    "1 BCE, so 3114 BCE is -3113-08-11), in the proleptic Gregorian calendar\n"
    "or, with --calendar julian, the Julian one; a Long Count such as\n"
    "9.12.11.5.18, read by --correlation; or a Julian day number such as\n"
    "jdn:1970761. A Long Count that names several days of the range is read\n"
    "in the current era, with a note on standard error; give another of its\n"
    "days (longcount lists them) as a date or jdn:N. render draws years 0001\n"
    "to 9999 only. Day signs and months are read in the colonial spelling\n"
    "(Ahau, Cumku) or the modern one (Ajaw, Kumk'u), in any letter case, with\n"
    "or without apostrophes. --format json writes JSON Lines, one object per\n"
    "day; --format csv a header and one row per day, the columns of table.\n";

struct ExitStatus {
  int status;
  const char* meaning;  // lines broken by hand
};

inline constexpr ExitStatus kExitStatuses[] = {
    {0, "success"},
    {1, "the command ran but failed: its output could not be written, a search\n"
        "found fewer dates than asked for before the range ended, no day fits a\n"
        "match pattern, or no day of the span has a longcount Long Count"},
    {2, "usage error: bad arguments, dates or names, or a match pattern that\n"
        "can never fit"},
};

// Every command's own --help, and its -q or --quiet.
inline constexpr OptionDescription kHelpOption = {"help", nullptr, "show this help"};
inline constexpr OptionDescription kQuietOption = {
    "quiet", nullptr, "write no notes (such as which era a Long Count was read in)"};

// "--name VALUE", or "-h, --help" and "-q, --quiet".
std::string OptionLabel(const OptionDescription& option);

std::string ProgramHelp(std::span<const CommandDescription* const> commands);
std::string CommandHelp(const CommandDescription& command);

}  // namespace quoravel::cli
