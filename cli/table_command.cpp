// quoravel-cli table FROM TO: one CSV row (or JSON object) per day. Each day is converted
// from its Julian day number, and each row is written with std::to_chars
// into one buffer that goes out whole (CsvRowWriter).
#include "calendar/day_walk.h"
#include "cli/argument_values.h"
#include "cli/commands.h"
#include "cli/day_output.h"
#include "cli/output.h"
#include "messages/typed_text.h"

namespace quoravel::cli {

namespace {

constexpr ArgumentDescription kArguments[] = {
    {"FROM", "the first day, from -9999-01-01"},
    {"TO", "the last day, not before FROM, up to 9999-12-31"},
};

constexpr OptionDescription kTableFormatOption = {
    "format", "csv|json|text",
    "csv, a header and one row per day (the default); json, JSON Lines; or\n"
    "text, a line per day as match prints it"};

const OptionDescription kOptions[] = {kTableFormatOption, kSpellingOption, kCalendarOption,
                                      kCorrelationOption, kEraOption,      kBearerOption,
                                      kVerboseOption};

int RunTable(const CommandLine& line, Output& out) {
  const Spelling spelling = SpellingOf(line);
  const Reckoning reckoning = ReckoningOf(line);
  const std::int64_t first = ParseDayArgument(line.arguments[0], reckoning);
  const std::int64_t last = ParseDayArgument(line.arguments[1], reckoning);
  if (first > last) throw UsageError("FROM must not be later than TO");

  const auto value = line.Value(kTableFormatOption.name);
  if (value && *value != "csv" && *value != "json" && *value != "text") {
    throw UsageError("--format takes csv, json or text, not " + Quoted(*value));
  }
  const Format format = !value || *value == "csv" ? Format::Csv
                        : *value == "json"        ? Format::Json
                                                  : Format::Text;
  DayWriter writer(out, format, spelling);
  for (std::int64_t day = first; day <= last; ++day) {
    const DayFields fields = DayFieldsOf(day, reckoning);
    writer.Write(fields, format != Format::Text ? std::string()
                                                : MayaDateText(fields.maya, spelling) + " " +
                                                      DayText(day, reckoning.calendar) + "\n");
  }
  WriteFooter(out, line, format, reckoning);
  return 0;
}

}  // namespace

const CommandDescription kTableCommand = {
    "table",
    "table FROM TO [--format F] [--spelling S] [--calendar C] [--correlation VALUE] [--era N] "
    "[--bearer B] [--verbose]",
    "one record per day from FROM to TO, CSV, JSON or text",
    "Prints one CSV row per day from FROM to TO inclusive, with a header:\n"
    "the date, its serial (days from 1899-12-30), its Julian date at 0 h,\n"
    "the Tzolkin and Haab dates, the Long Count, the Lord of the Night, the\n"
    "day number (days from the creation, negative before it), the last\n"
    "819-day station (its day number, the days since it, its direction and\n"
    "colour), the year bearer (the day number and Tzolkin date of the day\n"
    "that began the Haab year) and the k'atun ending (its day number, Long\n"
    "Count and Tzolkin date); then the calendar of the date, the day sign and\n"
    "month numbered from 1 (Ahau 20, Uayeb 19; the tzolkin and haab columns\n"
    "name them), and the Moon (its age in whole days at 18:00 UT since the\n"
    "last new moon, that new moon's UT date and time, and its lunation from\n"
    "the creation); then the correlation, the Julian Day again as julian_day,\n"
    "the Lord's number, the day sign and month as indexes from 0, how\n"
    "precise the new moon is (minute, or hour with the hours it may be off),\n"
    "and the Lunar Series (lunar's model with its defaults). The Long Count\n"
    "is written with all its places (13.0.0.0.0 for the creation). FROM and\n"
    "TO are days in any form. With --format json, JSON Lines, one object per\n"
    "day, as date --format json writes them; with --format text, a line per\n"
    "day, as match prints it.\n",
    kArguments,
    kOptions,
    2,
    2,
    "table 2012-12-21 2012-12-31",
    RunTable,
};

}  // namespace quoravel::cli
