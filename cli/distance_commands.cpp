// quoravel-cli add DAY DISTANCE and distance DAY DAY: the arithmetic of
// the inscriptions, a day moved by a distance number and the distance
// number between two days.
#include <string>
#include <vector>

#include "calendar/distance_number.h"
#include "calendar/maya_date_pattern.h"
#include "calendar/maya_date_text.h"
#include "cli/argument_values.h"
#include "cli/commands.h"
#include "cli/day_output.h"
#include "cli/output.h"
#include "messages/calendar_problems.h"
#include "messages/typed_text.h"

namespace quoravel::cli {

namespace {

constexpr ArgumentDescription kAddArguments[] = {
    {"DAY", "the day to count from, in any form"},
    {"DISTANCE",
     "the distance number, lowest place last and signed: +12.9.8 is 12 Tun\n"
     "9 Uinal 8 Kin forward, -2.4.7 backward; up to five places. Further\n"
     "distance numbers count on from the day the one before reached"},
};

constexpr ArgumentDescription kDistanceArguments[] = {
    {"DAY", "the day to count from, in any form"},
    {"DAY", "the day to count to, in any form"},
};

const OptionDescription kOptions[] = {kFormatOption, kSpellingOption, kCalendarOption,
                                      kCorrelationOption, kEraOption, kBearerOption};

int RunAdd(const CommandLine& line, Output& out) {
  const Format format = FormatOf(line);
  const Spelling spelling = SpellingOf(line);
  const Reckoning reckoning = ReckoningOf(line);
  const DayRange range = WholeRange(reckoning.calendar);
  std::vector<std::int64_t> chain = {ParseDayArgument(line.arguments[0], reckoning)};
  for (std::size_t i = 1; i < line.arguments.size(); ++i) {
    DistanceProblem problem;
    const auto distance = ParseDistanceNumber(line.arguments[i], problem);
    if (!distance) throw UsageError(DistanceProblemText(problem));
    const std::int64_t to = chain.back() + *distance;
    if (to < range.first || to > range.last) {
      throw UsageError(Quoted(line.arguments[i]) + " from " +
                       DayText(chain.back(), reckoning.calendar) + " falls outside " +
                       DayText(range.first, reckoning.calendar) + ".." +
                       DayText(range.last, reckoning.calendar));
    }
    chain.push_back(to);
  }
  DayWriter writer(out, format, spelling);
  for (const std::int64_t julianDayNumber : chain) {
    const DayFields day = DayFieldsOf(julianDayNumber, reckoning);
    writer.Write(day, MayaDateText(day.maya, spelling) + " " +
                          DayText(julianDayNumber, reckoning.calendar) + "\n");
  }
  return 0;
}

int RunDistance(const CommandLine& line, Output& out) {
  const Format format = FormatOf(line);
  const Spelling spelling = SpellingOf(line);
  const Reckoning reckoning = ReckoningOf(line);
  const std::int64_t from = ParseDayArgument(line.arguments[0], reckoning);
  const std::int64_t to = ParseDayArgument(line.arguments[1], reckoning);
  const std::int64_t days = to - from;
  const std::string distance = DistanceNumberText(days);
  switch (format) {
    case Format::Text:
      out.Put(distance + " (" + std::to_string(days) + (days == 1 || days == -1 ? " day)\n"
                                                                                : " days)\n"));
      break;
    case Format::Json:
      out.Put("{\"from\": " + JsonObject(DayFieldsOf(from, reckoning), spelling) +
              ", \"to\": " + JsonObject(DayFieldsOf(to, reckoning), spelling) +
              ", \"distance\": \"" + distance + "\", \"days\": " + std::to_string(days) + "}\n");
      break;
    case Format::Csv: {
      out.Put(CsvHeader("from_") + "," + CsvHeader("to_") + ",distance,days\n");
      // Both days' rows on one line, each without its line end.
      CsvRowWriter rows(spelling);
      for (const std::int64_t day : {from, to}) {
        const std::string_view row = rows.Row(DayFieldsOf(day, reckoning));
        out.Put(row.substr(0, row.size() - 1));
        out.Put(',');
      }
      out.Put(distance + "," + std::to_string(days) + "\n");
      break;
    }
  }
  return 0;
}

}  // namespace

const CommandDescription kAddCommand = {
    "add",
    "add DAY DISTANCE [DISTANCE ...] [--format F] [--spelling S] [--calendar C] "
    "[--correlation VALUE] [--era N] "
    "[--bearer B]",
    "the days a chain of distance numbers reaches from a day",
    "Counts distance numbers forward or back from a day, each from the day\n"
    "the one before reached, as an inscription reads its chain, and prints\n"
    "every day of the chain, the first day first, as match prints them: the\n"
    "whole Maya date, then the date.\n"
    "With --format json or csv, one record per day of the chain.\n",
    kAddArguments,
    kOptions,
    2,
    kAnyNumber,
    "add 9.12.11.5.18 -4.1.10.18 +12.9.8",
    RunAdd,
};

const CommandDescription kDistanceCommand = {
    "distance",
    "distance DAY DAY [--format F] [--spelling S] [--calendar C] [--correlation VALUE] [--era N] "
    "[--bearer B]",
    "the distance number from one day to another",
    "Prints the distance number from the first day to the second, negative\n"
    "when the second is earlier, and the days it counts: \"12.9.8 (4508 days)\".\n"
    "With --format json or csv, one record with both days' fields (from_ and\n"
    "to_ in CSV), the distance number and the days.\n",
    kDistanceArguments,
    kOptions,
    2,
    2,
    "distance 9.8.9.13.0 9.9.2.4.8",
    RunDistance,
};

}  // namespace quoravel::cli
