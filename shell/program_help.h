#pragma once
// What `quoravel --help` says, kept as data so the manual page is made from
// the same texts.
namespace quoravel {

struct ProgramOption {
  const char* shortName;
  const char* longName;
  const char* description;
};

struct ProgramExitStatus {
  int status;
  const char* meaning;
};

inline constexpr const char* kWindowSummary = "the Maya Calendar Round as a working gear train";

inline constexpr const char* kWindowDescription =
    "Shows the Maya Calendar Round of a date as a working gear train: the\n"
    "Tzolk'in, Haab', Gregorian and Long Count read-outs of a day, which can be\n"
    "typed, stepped a day forward or back, or run as a simulation.\n";

inline constexpr ProgramOption kWindowOptions[] = {
    {"-h", "--help", "Displays help on commandline options."},
    {"-v", "--version", "Displays version information."},
};

inline constexpr const char* kWindowNotes =
    "Other arguments are ignored. Without a display, 'quoravel-cli render' draws\n"
    "the same picture into a PNG file.\n";

// The window's controls, for the manual page.
inline constexpr const char* kWindowControls[][2] = {
    {"Tag, Monat, Jahr and \"Datum übernehmen\"",
     "Make the typed day, month and year the current date. Each entry takes a\n"
     "whole number, also hexadecimal ($7E3, 0x7E3), and keeps its low 16 bits;\n"
     "the date is then pulled into a valid one (31 February 2000 becomes\n"
     "29 February 2000, year 0 becomes 1). A year above 9999 or an entry that is\n"
     "no whole number is refused with a message, and the date stays."},
    {"\"1 Tag weiter\" and \"1 Tag zurück\"",
     "Step one day forward or back: the gears turn one tooth of the ring in\n"
     "eight sub-steps, each held on screen for one refresh of the display."},
    {"\"Simulation\" and \"Stop\"",
     "Start and stop stepping one day forward after another, every 100 ms or\n"
     "back to back, until 31 December 9999."},
};

inline constexpr ProgramExitStatus kWindowExitStatuses[] = {
    {0, "the window was closed, or --help or --version was shown"},
    {1, "no window could be opened: no display, or one that does not answer"},
};

}  // namespace quoravel
