// quoravel-cli lunar DAY: the Lunar Series of a day, as a model of the Moon.
#include <string>

#include "cli/argument_values.h"
#include "cli/commands.h"
#include "cli/day_lines.h"
#include "cli/day_output.h"
#include "cli/output.h"
#include "messages/typed_text.h"

namespace quoravel::cli {

namespace {

// The day is optional: kLunarCommand allows 0 to 1 arguments, and with none, today is used.
constexpr ArgumentDescription kArguments[] = {
    {"DAY", "the day, from -9999-01-01 to 9999-12-31, in any form (default: today);\n"
            "- reads one day a line from standard input"},
};

// ZeroOf reads this option; its value names must match ZeroOf's strings exactly.
constexpr OptionDescription kZeroOption = {
    "zero", "conjunction|first-crescent|last-visibility",
    "the Moon's zero that D/E counts from: the new moon (the default), the\n"
    "first evening the crescent is seen, or the last morning the old moon is"};
// RunLunar parses this day in every form a DAY takes, using the same reckoning as the days being
// printed.
constexpr OptionDescription kBaseOption = {
    "base", "DAY",
    "a day whose lunation is C 1 under head 1, in any form (default: the\n"
    "creation, 13.0.0.0.0 4 Ahau 8 Cumku, by the correlation)"};

const OptionDescription kOptions[] = {kZeroOption,        kBaseOption, kFormatOption,
                                      kSpellingOption,    kCalendarOption,
                                      kCorrelationOption, kEraOption,  kVerboseOption};

// With no --zero, the conjunction is used. Any value other than the three exact, case-sensitive
// names is a usage error (status 2).
LunarZero ZeroOf(const CommandLine& line) {
  const auto value = line.Value(kZeroOption.name);
  if (!value || *value == "conjunction") return LunarZero::Conjunction;
  if (*value == "first-crescent") return LunarZero::FirstCrescent;
  if (*value == "last-visibility") return LunarZero::LastVisibility;
  throw UsageError("--zero takes conjunction, first-crescent or last-visibility, not " +
                   Quoted(*value));
}

// Fixes the lunar zero and the lunation that C counts from, then prints the Lunar Series of each
// day given: today when there is no argument, or one line at a time with "-".
int RunLunar(const CommandLine& line, Output& out) {
  const Format format = FormatOf(line);
  const Spelling spelling = SpellingOf(line);
  Reckoning reckoning = ReckoningOf(line);
  // This must be set before the base lunation is worked out, because the zero decides where a
  // lunation begins, and so which lunation the base day falls in.
  reckoning.lunarZero = ZeroOf(line);
  // C's count starts at the base day's lunation as this zero delimits it.
  const auto baseText = line.Value(kBaseOption.name);
  // Without --base, the day used is the correlation itself taken as a Julian day number, which is
  // Maya day count 0, the creation.
  const std::int64_t base =
      baseText ? ParseDayArgument(*baseText, reckoning) : reckoning.correlation;
  // With the offset zeroed, DayFieldsOf reports the base day's raw lunation. Storing that lunation
  // as the offset then gives the base day C 1 under head 1, as --base describes.
  reckoning.lunarBase = 0;
  reckoning.lunarBase = DayFieldsOf(base, reckoning).lunar.lunation;

  DayWriter writer(out, format, spelling);
  // The status comes from ForEachDayOrToday; by the stated conventions, it is 1 when a line of
  // standard input was no day.
  const int status = ForEachDayOrToday(line.arguments, reckoning, [&](std::int64_t day) {
    const DayFields fields = DayFieldsOf(day, reckoning);
    writer.Write(fields, DayText(day, reckoning.calendar) + " " +
                             MayaDateText(fields.maya, spelling) + ": " +
                             LunarSeriesText(fields.lunar) + "\n");
  });
  // The footer follows all days, including those read from standard input.
  WriteFooter(out, line, format, reckoning);
  return status;
}

}  // namespace

// Takes 0 or 1 arguments; the example reads a Long Count as the DAY.
const CommandDescription kLunarCommand = {
    "lunar",
    "lunar [DAY|-] [--zero Z] [--base DAY] [--format F] [--spelling S] [--calendar C] "
    "[--correlation VALUE] [--era N] [--verbose]",
    "the Lunar Series of a day, as a model of the Moon",
    "Prints the Lunar Series of a day as the inscriptions give it, from a model\n"
    "of the Moon: D/E, the whole days since the Moon's zero (E stands for\n"
    "twenty); C, the lunation's place 1 to 6 in its group of six, and the\n"
    "group's head, one of three in turn; X, named by C's place; A, 29 or 30,\n"
    "the length of the day's lunation from new moon to new moon, rounded.\n"
    "The zero and C's count are models, not readings of the stones. The first\n"
    "crescent is taken to be seen on the first evening (18:00 in the Maya\n"
    "area) when the Moon is 1.5 days old, the old moon last seen on the last\n"
    "morning when it is 1.5 days short of the new moon; the real age varies\n"
    "with season, place and sky (B. E. Schaefer, Visibility of the Lunar\n"
    "Crescent, QJRAS 29, 1988). C counts six lunations a group and the heads\n"
    "in turn (J. H. Linden, The Deity Head Variants of Glyph C, Eighth Palenque\n"
    "Round Table, 1996) without a break from --base, whose lunation is C 1\n"
    "under head 1: by default the creation's, a convention of this program,\n"
    "since the cities counted alike only in J. E. Teeple's Period of\n"
    "Uniformity (Maya Astronomy, Carnegie Institution of Washington, 1930).\n"
    "The new moons are those of describe. With --format json or csv, the\n"
    "day's record, its lunar_series fields by this model.\n",
    kArguments,
    kOptions,
    0,
    1,
    "lunar 9.12.11.5.18 --zero first-crescent",
    RunLunar,
};

}  // namespace quoravel::cli
