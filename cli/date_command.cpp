// quoravel-cli date: the window's read-outs of one day, and its Lord of the
// Night; or the day's whole record as JSON or CSV.
#include <string>

#include "calendar/long_count.h"
#include "cli/argument_values.h"
#include "cli/commands.h"
#include "cli/day_lines.h"
#include "cli/day_output.h"
#include "cli/output.h"

namespace quoravel::cli {

namespace {

constexpr ArgumentDescription kArguments[] = {
    {"DAY", "the day, from -9999-01-01 to 9999-12-31, in any form (default: today);\n"
            "- reads one day a line from standard input"},
};

const OptionDescription kOptions[] = {
    kFormatOption,
    {"json", nullptr, "the same as --format json"},
    kSpellingOption,
    kCalendarOption,
    kCorrelationOption, kEraOption,
    kBearerOption, kVerboseOption,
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

// The read-outs as the window shows them, then the Lord. The read-out line
// of the Long Count writes five places, the Baktun counted 0 to 19; where
// the day's Long Count as written says more (the creation's 13.0.0.0.0, the
// places above the Baktun of a later era), a line gives it whole.
std::string DateText(const DayFields& day, Spelling spelling) {
  const MayaDate& maya = day.maya;
  const std::string written = WrittenLongCountText(maya.dayCount);
  std::string text = TzolkinReadOut(maya.tzolkin, spelling) + "\n" +
                     HaabReadOut(maya.haab, spelling) + "\n" +
                     DayText(day.julianDayNumber, day.calendar) + "\n" +
                     LongCountWords(maya.longCount) + "\n";
  if (written != LongCountDigitsText(maya.longCount)) text += "Long Count " + written + "\n";
  return text + "Lord of the Night G" + std::to_string(maya.lord) + "\n";
}

int RunDate(const CommandLine& line, Output& out) {
  const Format format = DateFormatOf(line);
  const Spelling spelling = SpellingOf(line);
  const Reckoning reckoning = ReckoningOf(line);
  DayWriter writer(out, format, spelling);
  bool first = true;
  const int status = ForEachDayOrToday(line.arguments, reckoning, [&](std::int64_t day) {
    const DayFields fields = DayFieldsOf(day, reckoning);
    // Many days' read-outs stand apart by a blank line.
    writer.Write(fields, (first ? "" : "\n") + DateText(fields, spelling));
    first = false;
  });
  WriteFooter(out, line, format, reckoning);
  return status;
}

}  // namespace

const CommandDescription kDateCommand = {
    "date",
    "date [DAY|-] [--format F] [--spelling S] [--calendar C] [--correlation VALUE] [--era N] "
    "[--bearer B] [--verbose]",
    "the read-outs of a day (default: today)",
    "Prints the Tzolkin and Haab dates, the date and the Long Count of a day,\n"
    "as the window shows them, and its Lord of the Night (G1 to G9); a day\n"
    "whose Long Count as written has more than the read-out line shows (the\n"
    "creation, 13.0.0.0.0, or a day after the current era, 1.0.0.0.0.8) has\n"
    "a line with its whole Long Count. With --format json or csv, prints the\n"
    "day's whole record instead: the fields of table, both calendars' dates,\n"
    "the day number, the 819-day station, the year bearer, the k'atun ending,\n"
    "the Moon and its Lunar Series, and the correlation.\n",
    kArguments,
    kOptions,
    0,
    1,
    "date 9.12.11.5.18",
    RunDate,
};

}  // namespace quoravel::cli
