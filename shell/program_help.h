#pragma once
// What `quoravel --help` says, kept as data so the manual page is made from
// the same texts. The keys come from the window's command table
// (WindowKeyList in shell/window_commands.h).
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

inline constexpr const char* kWindowUsage = "quoravel [YYYY-MM-DD] [options]";

inline constexpr const char* kWindowDescription =
    "Shows the Maya Calendar Round of a date as a working gear train: the\n"
    "Tzolk'in, Haab', Gregorian and Long Count read-outs of a day, which can be\n"
    "typed, stepped a day forward or back, or run as a simulation. It starts on\n"
    "the day given as YYYY-MM-DD (years 0001 to 9999), else on today. The window\n"
    "speaks German, English or Spanish, as the first of the user's languages\n"
    "(LANGUAGE, LC_ALL, LC_MESSAGES, LANG) asks; any other language gets English.\n";

inline constexpr ProgramOption kWindowOptions[] = {
    {"-h", "--help", "Displays this help: the arguments and the keys."},
    {"-v", "--version", "Displays version information."},
};

inline constexpr const char* kWindowNotes =
    "Without a display, 'quoravel-cli render' draws the same picture into a PNG\n"
    "file. The window remembers its size, its zoom and the Long Count's numerals\n"
    "in $XDG_CONFIG_HOME/Quoravel/quoravel.ini (~/.config/Quoravel/quoravel.ini);\n"
    "a file it cannot read or write is left, said so once, and never stops it.\n";

// The window's controls, for the manual page.
inline constexpr const char* kWindowControls[][2] = {
    {"Tag, Monat, Jahr and \"Datum übernehmen\" (Day, Month, Year and \"Apply date\")",
     "Make the typed day, month and year the current date. Each entry takes a\n"
     "whole number, also hexadecimal ($7E3, 0x7E3), and keeps its low 16 bits;\n"
     "the date is then pulled into a valid one (31 February 2000 becomes\n"
     "29 February 2000, year 0 becomes 1). A year above 9999 or an entry that is\n"
     "no whole number is refused with a message, and the date stays. While the\n"
     "simulation runs, a field being typed into is not overwritten."},
    {"\"1 Tag weiter\" and \"1 Tag zurück\" (\"1 day forward\" and \"1 day back\")",
     "Step one day forward or back: the gears turn one tooth of the ring in\n"
     "eight sub-steps, each held on screen for one refresh of the display.\n"
     "Clicks and keys that come while the gears turn leave at most one more\n"
     "step waiting."},
    {"\"Simulation\" and \"Stop\"",
     "Start and stop stepping one day forward after another, every 100 ms or\n"
     "back to back, until 31 December 9999."},
    {"The picture",
     "Fits the window at any size, drawn at that size. Resting the pointer on\n"
     "a glyph, number or read-out names it. Its context menu holds the day\n"
     "steps, the simulation and its speed, zoom, full screen, the presentation,\n"
     "\"Go to a day\", \"Copy date\" (the read-outs as text), \"Save picture\",\n"
     "\"Print worksheet\" (black line art on white, or in colour; a printer or a\n"
     "PDF file), the Long Count line as bar-and-dot numerals, the legend and\n"
     "the about box."},
    {"Presentation",
     "The picture alone on the whole screen, without the strip, for showing to a\n"
     "class: the picture's keys step, simulate, go to today, zoom and pan; they\n"
     "are hinted for a few seconds at its foot. Escape brings the strip back."},
    {"\"Gehe zu Tag\" (\"Go to a day\", Ctrl+G)",
     "Show any day, typed in any form quoravel-cli takes: a date YYYY-MM-DD in\n"
     "the Gregorian or Julian calendar (chosen beside the field), a Long Count\n"
     "read in the current era (9.9.2.4.8) or pinned by its Calendar Round\n"
     "(9.9.2.4.8 5 Lamat 1 Mol), or jdn:N. A day before 0001-01-01 or after\n"
     "9999-12-31 (Gregorian) is refused with one line, as is text that is no day."},
};

inline constexpr ProgramExitStatus kWindowExitStatuses[] = {
    {0, "the window was closed, or --help or --version was shown"},
    {1, "no window could be opened: no display, one that does not answer, or a\n"
        "windowing platform that is not there"},
    {2, "an unknown option, or a date that is not one of 0001-01-01..9999-12-31"},
};

}  // namespace quoravel
