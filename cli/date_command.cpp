// quoravel-cli date: the window's read-outs of one day, and its Lord of the
// Night; or the day's whole record as JSON or CSV.
#include <string>

#include "calendar/long_count.h"
#include "calendar/today.h"
#include "cli/argument_values.h"
#include "cli/commands.h"
#include "cli/day_output.h"
#include "cli/output.h"

namespace quoravel::cli {

namespace {

constexpr ArgumentDescription kArguments[] = {
    {"DAY", "the day, from -9999-01-01 to 9999-12-31, in any form (default: today)"},
};

const OptionDescription kOptions[] = {
    kFormatOption,
    {"json", nullptr, "the same as --format json"},
    kSpellingOption,
    kCalendarOption,
    kCorrelationOption, kEraOption,
    kBearerOption,
};

Format DateFormatOf(const CommandLine& line) {
  const Format format = FormatOf(line);
  if (!line.Has("json")) return format;
  if (line.Value(kFormatOption.name) && format != Format::Json) {
    throw UsageError("--json is --format json and cannot go with --format " +
                     *line.Value(kFormatOption.name));
  }
  return Format::Json;
}

int RunDate(const CommandLine& line, Output& out) {
  const Format format = DateFormatOf(line);
  const Spelling spelling = SpellingOf(line);
  const Reckoning reckoning = ReckoningOf(line);
  const std::int64_t julianDayNumber = DayArgumentOrToday(line, reckoning);
  const DayFields day = DayFieldsOf(julianDayNumber, reckoning);
  const MayaDate& maya = day.maya;
  const std::string text = TzolkinReadOut(maya.tzolkin, spelling) + "\n" +
                           HaabReadOut(maya.haab, spelling) + "\n" +
                           DayText(julianDayNumber, reckoning.calendar) + "\n" +
                           LongCountWords(maya.longCount) + "\nLord of the Night G" +
                           std::to_string(maya.lord) + "\n";
  DayWriter(out, format, spelling).Write(day, text);
  return 0;
}

}  // namespace

const CommandDescription kDateCommand = {
    "date",
    "date [DAY] [--format F] [--spelling S] [--calendar C] [--correlation VALUE] [--era N] "
    "[--bearer B]",
    "the read-outs of a day (default: today)",
    "Prints the Tzolkin and Haab dates, the date and the Long Count of a day,\n"
    "as the window shows them, and its Lord of the Night (G1 to G9). With\n"
    "--format json or csv, prints the day's whole record instead: the fields\n"
    "of table, both calendars' dates, the day number, the 819-day station,\n"
    "the year bearer, the k'atun ending and the Moon's age.\n",
    kArguments,
    kOptions,
    0,
    1,
    "date 9.12.11.5.18",
    RunDate,
};

}  // namespace quoravel::cli
