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
    "or, with --calendar julian, the Julian one (--calendar auto: Julian\n"
    "before 1582-10-15, Gregorian from then on); a Long Count such as\n"
    "9.12.11.5.18, read by --correlation, alone or with its Calendar Round\n"
    "and Lord (\"9.9.2.4.8 5 Lamat 1 Mol G7\"), which pick its era, or with\n"
    "places above the Baktun, counted from the creation (1.0.0.0.0.8); or a\n"
    "Julian day number such as jdn:1970761. A Long Count that names several\n"
    "days of the range, no Calendar Round nor --era N telling them apart, is\n"
    "read in the current era, with a note on standard error (-q silences\n"
    "notes); longcount lists its other days. \"20 Ceh\", the seating of Mac,\n"
    "is read as 0 Mac. render draws years 0001 to 9999 only. Day signs and\n"
    "months are read in the colonial spelling (Ahau, Cumku) or the modern one\n"
    "(Ajaw, Kumk'u), in any letter case, with or without apostrophes. --format json writes JSON Lines, one object per\n"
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
