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
    "\"--\" ends the options. Dates are YYYY-MM-DD of years -9999 to 9999 in\n"
    "astronomical numbering (year 0 is 1 BCE, so 3114 BCE is -3113-08-11), in the\n"
    "proleptic Gregorian calendar or, with --calendar julian, the Julian one;\n"
    "render draws years 0001 to 9999 only. Day signs and months are read in\n"
    "the colonial spelling (Ahau, Cumku) or the modern one (Ajaw, Kumk'u), in\n"
    "any letter case, with or without apostrophes.\n";

struct ExitStatus {
  int status;
  const char* meaning;  // lines broken by hand
};

inline constexpr ExitStatus kExitStatuses[] = {
    {0, "success"},
    {1, "the command ran but failed: its output could not be written, a search\n"
        "found fewer dates than asked for before the range ended, or no day\n"
        "fits a match pattern"},
    {2, "usage error: bad arguments, dates or names, or a match pattern that\n"
        "can never fit"},
};

// Every command's own --help.
inline constexpr OptionDescription kHelpOption = {"help", nullptr, "show this help"};

// "--name VALUE", or "-h, --help".
std::string OptionLabel(const OptionDescription& option);

std::string ProgramHelp(std::span<const CommandDescription* const> commands);
std::string CommandHelp(const CommandDescription& command);

}  // namespace quoravel::cli
