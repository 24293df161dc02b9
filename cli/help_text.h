/*
 * Holds the program's fixed help texts as constexpr data, and declares the functions that build
 * help at run time from command descriptions. Every text but the exit-status meanings ends in a
 * newline, and all of them are broken into lines by hand. ProgramHelp takes the whole command list
 * as a span of pointers, so main can pass Commands() as it is. CommandHelp takes a single
 * description.
 */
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

// Two hand-broken lines, each ending in a newline, so the text can be put out as it stands.
inline constexpr const char* kProgramDescription =
    "The Maya Calendar Round, Long Count and gear-train picture of a day,\n"
    "without a window.\n";

// The text describes how days, options and output formats are read and written elsewhere, so a
// change to the parsing or output code has to be matched here by hand. Each line ends in its own
// newline.
inline constexpr const char* kConventions =
    "Options go anywhere after the command, as --opt value or --opt=value;\n"
    "\"--\" ends the options. A DAY is given in any of three forms: a date\n"
    "YYYY-MM-DD of years -9999 to 9999 in astronomical numbering (year 0 is\n"
    "1 BCE, so 3114 BCE is -3113-08-11; 3114-08-11 BCE and AD 683-08-29 are\n"
    "read too, the year may be unpadded, 683-08-29, and the minus may be the\n"
    "sign U+2212), in the proleptic Gregorian calendar or, with --calendar\n"
    "julian, the Julian one (--calendar auto: Julian before 1582-10-15,\n"
    "Gregorian from then on); a Long Count such as 9.12.11.5.18, read by\n"
    "--correlation, alone or with its Calendar Round and Lord (\"9.9.2.4.8\n"
    "5 Lamat 1 Mol G7\"), which pick its era, or with places above the\n"
    "Baktun, counted from the creation (1.0.0.0.0.8), or in the Coba form\n"
    "with thirteens above it; \"13.0.0.0.0 4 Ahau 8 Cumku\" is the creation,\n"
    "-3113-08-11; or a Julian day number such as jdn:1970761. A closing dot\n"
    "and commas between the parts (\"6 Etznab, 11 Yax.\") are left out. A\n"
    "Long Count that names several days of the range, no Calendar Round nor\n"
    "--era N telling them apart, is read in the current era, with a note on\n"
    "standard error (-q silences notes); longcount lists its other days.\n"
    "\"20 Ceh\", the seating of Mac, is read as 0 Mac. Where a command takes\n"
    "a DAY, - reads one day a line from standard input (\"#\" begins a\n"
    "comment); a line that is no day is named by its number on standard\n"
    "error, the others go on, and the exit status is 1. render draws years\n"
    "0001 to 9999 only. Day signs and months are read in the colonial\n"
    "spelling (Ahau, Cumku), the modern one (Ajaw, Kumk'u) or the Classic\n"
    "names (Ahaw, K'anjalaw, Wayhaab), in any letter case, with or without\n"
    "apostrophes. --format json writes JSON Lines, one object per day;\n"
    "--format csv a header and one row per day, the columns of table; both\n"
    "name the correlation, and --verbose ends text with a line that does.\n";

// One row of the exit-status table: a status code and the text that explains it.
struct ExitStatus {
  int status;
  const char* meaning;  // lines broken by hand
};

// These codes agree with main, which returns 2 for a UsageError and 1 for a WriteError or any
// other exception. Unlike the other texts, the meanings carry no final newline.
inline constexpr ExitStatus kExitStatuses[] = {
    {0, "success"},
    {1, "the command ran but failed: its output could not be written, a search\n"
        "found fewer dates than asked for before the range ended, no day fits a\n"
        "match pattern, no day of the span has a longcount Long Count, or a\n"
        "line of standard input (DAY -) was no day"},
    {2, "usage error: bad arguments, dates or names, or a match pattern that\n"
        "can never fit"},
};

// Every command's own --help, and its -q or --quiet.
inline constexpr OptionDescription kHelpOption = {"help", nullptr, "show this help"};
// A nullptr value name, as in kHelpOption, marks a flag without a VALUE, so OptionLabel gives it
// the short form "-q, --quiet".
inline constexpr OptionDescription kQuietOption = {
    "quiet", nullptr, "write no notes (such as which era a Long Count was read in)"};

// "--name VALUE", or "-h, --help" and "-q, --quiet".
std::string OptionLabel(const OptionDescription& option);

// main calls this for "--help" and for a bare "help".
std::string ProgramHelp(std::span<const CommandDescription* const> commands);
// main prints this for "help COMMAND", and also when ParseCommandLine returns no line, which is
// how a command's own --help arrives.
std::string CommandHelp(const CommandDescription& command);

}  // namespace quoravel::cli
