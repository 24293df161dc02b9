#pragma once
// Reading the values of arguments and options; every refusal is a
// UsageError that names what was wrong and what is accepted.
#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/civil_date.h"
#include "calendar/day_walk.h"
#include "calendar/iso_date.h"
#include "calendar/maya_names.h"
#include "cli/commands.h"

namespace quoravel::cli {

// A whole number in [min, max]; `what` names it in the message ("--count").
std::int64_t ParseIntegerArgument(std::string_view text, std::string_view what, std::int64_t min,
                                  std::int64_t max);

// --spelling colonial|modern, for the commands that print names.
inline constexpr OptionDescription kSpellingOption = {
    "spelling", "colonial|modern",
    "names of day signs and months: colonial, as the window shows them\n"
    "(Ahau, Cumku; the default), or modern (Ajaw, Kumk'u)"};
Spelling SpellingOf(const CommandLine& line);

// --calendar, --correlation and --bearer: how the commands that reckon
// dates as scholars do read and write days, tie them to the Long Count and
// find their year bearers.
inline constexpr OptionDescription kCalendarOption = {
    "calendar", "gregorian|julian|auto",
    "the calendar of the dates read and written: gregorian (the default)\n"
    "or julian, both proleptic, or auto, the Julian before 1582-10-15 and\n"
    "the Gregorian from then on"};
// --era N: the era a Long Count of five places is read in.
inline constexpr OptionDescription kEraOption = {
    "era", "N",
    "the era a Long Count of five places is read in: 0, the current one\n"
    "(20 Baktun from the creation), 1 the next; -1 the 13 Baktun that ended\n"
    "at the creation, -2 the 13 before those (default: the day nearest the\n"
    "current era's)"};
// "the Julian day number of the Long Count's day zero: a whole number, or
// gmt (..., the default), ...": every entry of the correlation table, the
// lines broken as the other option texts are, at 72 characters at most.
std::string CorrelationHelp();
// "the day of the year bearer: tikal (..., the default), ...": every
// system of the year-bearer table, broken as CorrelationHelp is.
std::string BearerHelp();
// Made at start-up. Being inline, they are made before any table of options
// defined after them in a file, so every command's table finds the text.
inline const std::string kCorrelationHelp = CorrelationHelp();
inline const OptionDescription kCorrelationOption = {"correlation", "VALUE",
                                                     kCorrelationHelp.c_str()};
inline const std::string kBearerHelp = BearerHelp();
inline const OptionDescription kBearerOption = {"bearer", "tikal|campeche|mayapan",
                                                kBearerHelp.c_str()};

Reckoning ReckoningOf(const CommandLine& line);

// A day in any of its forms: YYYY-MM-DD of years -9999..9999 in the
// calendar, a Long Count read by the correlation ("9.12.11.5.18", or with
// places above the Baktun, "1.0.0.0.0.8"), optionally followed by its
// Calendar Round and Lord of the Night ("9.9.2.4.8 5 Lamat 1 Mol G7"), or
// a Julian day number ("jdn:2000000"); its Julian day number. A Long Count
// names the day of its era whose Calendar Round it gives, and is refused
// with the Calendar Rounds it does have when none has it. One that names
// more than one day of the range, no era nor Calendar Round telling them
// apart, is read in the current era, with a note on standard error (once a
// command) that says how to give another.
std::int64_t ParseDayArgument(std::string_view text, const Reckoning& reckoning);

// The command's one optional DAY argument, today when it is not given.
std::int64_t DayArgumentOrToday(const CommandLine& line, const Reckoning& reckoning);

// --from DAY and --to DAY: the days a search looks at, both included; the
// whole range of the calendar when not given.
inline constexpr OptionDescription kFromOption = {
    "from", "DAY", "look at the days from this one on (default: -9999-01-01)"};
inline constexpr OptionDescription kToOption = {
    "to", "DAY", "look at the days up to this one (default: 9999-12-31)"};
DayRange SearchSpanOf(const CommandLine& line, const Reckoning& reckoning);

// A day the picture draws, 0001-01-01..9999-12-31 of the Gregorian
// calendar, in any form a DAY takes, read with the reckoning's calendar and
// correlation; its Gregorian date.
CivilDate ParsePictureDay(std::string_view text, const Reckoning& reckoning);

}  // namespace quoravel::cli
