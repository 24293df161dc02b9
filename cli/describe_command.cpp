// quoravel-cli describe DAY: everything the program knows of one day, on
// one card for people, or as its record.
#include <string>
#include <utility>
#include <vector>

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

// The options describe takes, in the order its help lists them.
const OptionDescription kOptions[] = {kFormatOption,      kSpellingOption, kCalendarOption,
                                      kCorrelationOption, kEraOption,      kBearerOption,
                                      kVerboseOption};

// "the current era", "the era that ended at the creation", ...
std::string EraText(std::int64_t n) {
  // The creation day, n 0, is tested before the era and gets its own wording. Positive eras are
  // counted in spans of 20 Baktun, so era 2 reads "after 40 Baktun". Eras below -1 count back from
  // the one that ended at the creation: era -3 gives "the era 2 eras before the one that ended at
  // the creation".
  const std::int64_t era = LongCountEraOf(n);
  if (n == 0) return "the creation, which the count of the current era starts from";
  if (era == 0) return "the current era";
  if (era > 0) return "the current era, after " + std::to_string(era * 20) + " Baktun";
  if (era == -1) return "the era that ended at the creation";
  return "the era " + std::to_string(-era - 1) + (era == -2 ? " era" : " eras") +
         " before the one that ended at the creation";
}

// "6 Eznab (6 Etz'nab)": a name in both spellings, once where they agree.
template <typename Text>
std::string BothSpellings(Text text) {
  // The callback runs once for each spelling. The modern form is added in parentheses only when
  // the two texts differ, so a name spelled alike both ways appears once.
  const std::string colonial = text(Spelling::Colonial);
  const std::string modern = text(Spelling::Modern);
  return colonial == modern ? colonial : colonial + " (" + modern + ")";
}

std::string DaysText(std::int64_t days) {
  return std::to_string(days) + (days == 1 ? " day" : " days");
}

// "18:14 UT", or where the new moons are known only to the hour "about
// 14:00 UT (to the hour: it may be off by about 3 hours)".
std::string NewMoonText(const DayFields& day) {
  const std::string date = NewMoonDateText(day) + " ";
  // A newMoonErrorHours of 0 marks a new moon known to the minute. Any other value means the time
  // is given to the hour, and that value is shown as the error to expect, with "hour" singular
  // only for 1.
  if (day.newMoonErrorHours == 0) return date + NewMoonTimeText(day) + " UT";
  return date + "about " + NewMoonTimeText(day) + " UT (to the hour: it may be off by about " +
         std::to_string(day.newMoonErrorHours) + (day.newMoonErrorHours == 1 ? " hour)" : " hours)");
}

std::string Card(const DayFields& day, const Reckoning& reckoning, Spelling spelling) {
  const MayaDate& maya = day.maya;
  const DayCycles& cycles = day.cycles;
  const std::int64_t n = maya.dayCount;
  const std::int64_t julianDayNumber = day.julianDayNumber;
  // dateOf and roundOf take Maya day counts, as the station, bearer and k'atun carry them. dateOf
  // adds the correlation to reach the Julian day number that DayText takes for the date.
  const auto dateOf = [&](std::int64_t dayCount) {
    return DayText(dayCount + reckoning.correlation, reckoning.calendar);
  };
  const auto roundOf = [&](std::int64_t dayCount) {
    const MayaDate date = MayaDateOf(dayCount);
    return TzolkinDayText(date.tzolkin, spelling) + " " + HaabDayText(date.haab, spelling);
  };
  // One index serves both kDirectionNames and kDirectionColours, so the two tables must keep the
  // same order.
  const auto direction = static_cast<std::size_t>(cycles.station.direction);

  // The card's rows in print order. Each label is padded to the longest below, so a row with a
  // longer label would shift every value.
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"Gregorian", DayText(julianDayNumber, CivilCalendar::Gregorian)},
      {"Julian", DayText(julianDayNumber, CivilCalendar::Julian)},
      {"Julian day number", std::to_string(julianDayNumber)},
      {"Long Count", WrittenLongCountText(n) + " (" + EraText(n) + "); day " + std::to_string(n) +
                         " from the creation"},
      {"Tzolkin", BothSpellings([&](Spelling s) { return TzolkinDayText(maya.tzolkin, s); })},
      {"Haab", BothSpellings([&](Spelling s) { return HaabDayText(maya.haab, s); })},
      {"Lord of the Night", "G" + std::to_string(maya.lord)},
      {"819-day station",
       std::string(kDirectionNames[direction]) + ", " + std::string(kDirectionColours[direction]) +
           ": " + roundOf(cycles.station.dayCount) + " on " + dateOf(cycles.station.dayCount) +
           ", " + DaysText(cycles.station.daysSince) + " before"},
      {"Year bearer",
       TzolkinDayText(cycles.bearer.tzolkin, spelling) + ", on " +
           HaabDayText(MayaDateOf(cycles.bearer.dayCount).haab, spelling) + " " +
           dateOf(cycles.bearer.dayCount) + " (" + std::string(reckoning.bearers.name) + ")"},
      {"K'atun", "K'atun " + TzolkinDayText(cycles.katun.tzolkin, spelling) + ", ending " +
                     WrittenLongCountText(cycles.katun.dayCount) + " on " +
                     dateOf(cycles.katun.dayCount) +
                     (cycles.katun.dayCount == n
                          ? ", this day"
                          : ", " + DaysText(cycles.katun.dayCount - n) + " after")},
      {"Moon", DaysText(day.moon.age) + " old at 18:00 UT; new moon " + NewMoonText(day) +
                   ", lunation " + std::to_string(day.moon.lunation) + " from the creation"},
      {"Lunar Series", LunarSeriesText(day.lunar) + " (a model: see quoravel-cli help lunar)"},
  };
  // The longest labels here, "Julian day number" and "Lord of the Night", have 17 characters. With
  // the two extra spaces, every value starts after 19 characters.
  std::size_t width = 0;
  for (const auto& row : rows) width = std::max(width, row.first.size());
  std::string card;
  for (const auto& [label, value] : rows) {
    card += label + std::string(width + 2 - label.size(), ' ') + value + "\n";
  }
  return card;
}

int RunDescribe(const CommandLine& line, Output& out) {
  const Format format = FormatOf(line);
  const Spelling spelling = SpellingOf(line);
  const Reckoning reckoning = ReckoningOf(line);
  DayWriter writer(out, format, spelling);
  bool first = true;
  // Cards after the first get a leading empty line so they stand apart in text. The same reckoning
  // and spelling serve every day.
  const int status = ForEachDayOrToday(line.arguments, reckoning, [&](std::int64_t day) {
    const DayFields fields = DayFieldsOf(day, reckoning);
    writer.Write(fields, (first ? "" : "\n") + Card(fields, reckoning, spelling));
    first = false;
  });
  // The footer goes out once, after all the days, and WriteFooter writes it only for --verbose
  // with text. The status of the day loop is what the command returns.
  WriteFooter(out, line, format, reckoning);
  return status;
}

}  // namespace

const CommandDescription kDescribeCommand = {
    "describe",
    "describe [DAY|-] [--format F] [--spelling S] [--calendar C] [--correlation VALUE] [--era N] "
    "[--bearer B] [--verbose]",
    "everything about a day on one card (default: today)",
    "Prints all of a day on one card for people: its Gregorian and Julian\n"
    "dates and Julian day number, its Long Count as written (the creation is\n"
    "13.0.0.0.0) with its era and its day number from the creation, its\n"
    "Tzolkin and Haab dates in both spellings, its Lord of the Night, the\n"
    "819-day station it follows (with its direction and colour), its year\n"
    "bearer, the k'atun it falls in, the Moon and the Lunar Series. The Moon:\n"
    "its age in whole days at 18:00 UT (noon in the Maya area) since the last\n"
    "new moon, that new moon's UT date and time, and the number of its\n"
    "lunation from the creation (new moons after Meeus, Astronomical\n"
    "Algorithms, chapter 49, with Delta T after Espenak and Meeus; to the\n"
    "minute from -999 to 2999, elsewhere to the hour with the error to be\n"
    "expected). The Lunar Series is lunar's model with its defaults. With\n"
    "--format json or csv, the day's record, as date writes it.\n",
    kArguments,
    kOptions,
    0,
    1,
    "describe 9.12.11.5.18",
    RunDescribe,
};

}  // namespace quoravel::cli
