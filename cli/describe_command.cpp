// quoravel-cli describe DAY: everything the program knows of one day, on
// one card for people.
#include <string>
#include <utility>
#include <vector>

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

const OptionDescription kOptions[] = {kSpellingOption, kCalendarOption, kCorrelationOption,
                                      kEraOption, kBearerOption};

// "the current era", "the era that ended at the creation", ...
std::string EraText(std::int64_t era) {
  if (era == 0) return "the current era";
  if (era > 0) return "the current era, after " + std::to_string(era * 20) + " Baktun";
  if (era == -1) return "the era that ended at the creation";
  return "the era " + std::to_string(-era - 1) + (era == -2 ? " era" : " eras") +
         " before the one that ended at the creation";
}

// "6 Eznab (6 Etz'nab)": a name in both spellings, once where they agree.
template <typename Text>
std::string BothSpellings(Text text) {
  const std::string colonial = text(Spelling::Colonial);
  const std::string modern = text(Spelling::Modern);
  return colonial == modern ? colonial : colonial + " (" + modern + ")";
}

std::string DaysText(std::int64_t days) {
  return std::to_string(days) + (days == 1 ? " day" : " days");
}

int RunDescribe(const CommandLine& line, Output& out) {
  const Spelling spelling = SpellingOf(line);
  const Reckoning reckoning = ReckoningOf(line);
  const std::int64_t julianDayNumber = DayArgumentOrToday(line, reckoning);
  const DayFields day = DayFieldsOf(julianDayNumber, reckoning);
  const MayaDate& maya = day.maya;
  const DayCycles& cycles = day.cycles;
  const std::int64_t n = maya.dayCount;
  const auto dateOf = [&](std::int64_t dayCount) {
    return DayText(dayCount + reckoning.correlation, reckoning.calendar);
  };
  const auto roundOf = [&](std::int64_t dayCount) {
    const MayaDate date = MayaDateOf(dayCount);
    return TzolkinDayText(date.tzolkin, spelling) + " " + HaabDayText(date.haab, spelling);
  };
  const auto direction = static_cast<std::size_t>(cycles.station.direction);

  const std::vector<std::pair<std::string, std::string>> rows = {
      {"Gregorian", DayText(julianDayNumber, CivilCalendar::Gregorian)},
      {"Julian", DayText(julianDayNumber, CivilCalendar::Julian)},
      {"Julian day number", std::to_string(julianDayNumber)},
      {"Long Count", LongCountDigitsText(maya.longCount) + " (" + EraText(LongCountEraOf(n)) +
                         "); day " + std::to_string(n) + " from the creation"},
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
                     LongCountDigitsText(cycles.katun.longCount) + " on " +
                     dateOf(cycles.katun.dayCount) +
                     (cycles.katun.dayCount == n
                          ? ", this day"
                          : ", " + DaysText(cycles.katun.dayCount - n) + " after")},
      {"Moon", DaysText(day.moon.age) + " old at 18:00 UT; new moon " + NewMoonDateText(day) +
                   " " + NewMoonTimeText(day) + " UT, lunation " +
                   std::to_string(day.moon.lunation) + " from the creation"},
  };
  std::size_t width = 0;
  for (const auto& row : rows) width = std::max(width, row.first.size());
  for (const auto& [label, value] : rows) {
    out.Put(label + std::string(width + 2 - label.size(), ' ') + value + "\n");
  }
  return 0;
}

}  // namespace

const CommandDescription kDescribeCommand = {
    "describe",
    "describe [DAY] [--spelling S] [--calendar C] [--correlation VALUE] [--era N] [--bearer B]",
    "everything about a day on one card (default: today)",
    "Prints all of a day on one card for people: its Gregorian and Julian\n"
    "dates and Julian day number, its Long Count with its era and its day\n"
    "number from the creation, its Tzolkin and Haab dates in both spellings,\n"
    "its Lord of the Night, the 819-day station it follows (with its\n"
    "direction and colour), its year bearer, the k'atun it falls in, and the\n"
    "Moon: its age in whole days at 18:00 UT (noon in the Maya area) since\n"
    "the last new moon, that new moon's UT date and time, and the number of\n"
    "its lunation from the creation (new moons after Meeus, Astronomical\n"
    "Algorithms, chapter 49, with Delta T after Espenak and Meeus).\n",
    kArguments,
    kOptions,
    0,
    1,
    "describe 9.12.11.5.18",
    RunDescribe,
};

}  // namespace quoravel::cli
