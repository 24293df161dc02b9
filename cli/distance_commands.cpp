// quoravel-cli add DAY DISTANCE and distance DAY DAY: the arithmetic of
// the inscriptions, a day moved by a distance number and the distance
// number between two days; or, with Calendar Rounds alone, the Calendar
// Round a distance reaches and the least distance from one to another.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "calendar/distance_number.h"
#include "calendar/floor_division.h"
#include "calendar/maya_date_text.h"
#include "cli/argument_values.h"
#include "cli/calendar_round_arithmetic.h"
#include "cli/commands.h"
#include "cli/day_lines.h"
#include "cli/day_output.h"
#include "cli/output.h"
#include "messages/calendar_problems.h"
#include "messages/typed_text.h"

namespace quoravel::cli {

namespace {

// The first argument is the start, a day or a Calendar Round. Each further one is a distance
// number counted from where the one before ended.
constexpr ArgumentDescription kAddArguments[] = {
    {"DAY", "the day to count from, in any form, or a Calendar Round alone\n"
            "(\"8 Ahau 13 Pop\"); - reads one a line from standard input"},
    {"DISTANCE",
     "the distance number, lowest place last and signed: +12.9.8 is 12 Tun\n"
     "9 Uinal 8 Kin forward, -2.4.7 backward; up to nine places (+1.0.0.0.0.8\n"
     "is 1 Pictun and 8 Kin). Further distance numbers count on from the day\n"
     "the one before reached"},
};

constexpr ArgumentDescription kDistanceArguments[] = {
    {"DAY", "the day to count from, in any form, or a Calendar Round alone;\n"
            "- reads one a line from standard input"},
    {"DAY", "the day to count to, in any form, or a Calendar Round alone"},
};

// Only add takes --from and --to; they list the days that carry each Calendar Round of a chain,
// and distance has no such span.
const OptionDescription kAddOptions[] = {kFromOption,        kToOption,      kFormatOption,
                                         kSpellingOption,    kCalendarOption,
                                         kCorrelationOption, kEraOption,     kBearerOption,
                                         kVerboseOption};
const OptionDescription kDistanceOptions[] = {kFormatOption,      kSpellingOption, kCalendarOption,
                                              kCorrelationOption, kEraOption,      kBearerOption,
                                              kVerboseOption};

// Every argument after the first is a distance number. The first one that does not parse stops the
// command with a UsageError built from the parser's DistanceProblem, before RunAdd writes
// anything.
std::vector<std::int64_t> DistancesOf(const CommandLine& line) {
  std::vector<std::int64_t> distances;
  for (std::size_t i = 1; i < line.arguments.size(); ++i) {
    DistanceProblem problem;
    const auto distance = ParseDistanceNumber(line.arguments[i], problem);
    if (!distance) throw UsageError(DistanceProblemText(problem));
    distances.push_back(*distance);
  }
  return distances;
}

// The same text serves the text line, the JSON calendar_round field and the first CSV column.
std::string RoundText(const MayaDatePattern& round, Spelling spelling) {
  return PatternText(round, spelling, false);
}

// A Calendar Round as a record: its parts, the correlation of the days
// listed with it, and those days' dates.
std::string RoundJson(const MayaDatePattern& round, const std::vector<std::int64_t>& days,
                      const Reckoning& reckoning, Spelling spelling) {
  // Each Exact value is read only under hasTzolkin or hasHaab. A round with one part alone
  // therefore gives an object without the other part's fields, not empty ones.
  std::string json = "{\"calendar_round\": \"" + RoundText(round, spelling) + "\"";
  if (round.hasTzolkin) {
    json += ", \"tzolkin_number\": " + std::to_string(*round.tzolkinNumber.Exact()) +
            ", \"tzolkin_sign_index\": " + std::to_string(*round.tzolkinSign.Exact()) +
            ", \"tzolkin_sign_name\": \"" +
            std::string(TzolkinName(*round.tzolkinSign.Exact(), spelling)) + "\"";
  }
  if (round.hasHaab) {
    json += ", \"haab_day\": " + std::to_string(*round.haabDay.Exact()) +
            ", \"haab_month_index\": " + std::to_string(*round.haabMonth.Exact()) +
            ", \"haab_month_name\": \"" + std::string(HaabName(*round.haabMonth.Exact(), spelling)) +
            "\"";
  }
  // Without a span, days is empty and the object ends with "days": [].
  json += ", \"correlation\": " + std::to_string(reckoning.correlation) + ", \"days\": [";
  for (std::size_t i = 0; i < days.size(); ++i) {
    json += (i == 0 ? "\"" : ", \"") + DayText(days[i], reckoning.calendar) + "\"";
  }
  return json + "]}";
}

std::string RoundCsv(const MayaDatePattern& round, const std::vector<std::int64_t>& days,
                     const Reckoning& reckoning, Spelling spelling) {
  // A part the round does not give becomes an empty field, so each row keeps the seven columns of
  // kRoundCsvHeader.
  const auto value = [](PatternValue v, bool given) {
    return given ? std::to_string(*v.Exact()) : std::string();
  };
  std::string dates;
  // The dates are joined by spaces, so the whole list stays in the single days column.
  for (const std::int64_t day : days) {
    dates += (dates.empty() ? "" : " ") + DayText(day, reckoning.calendar);
  }
  return RoundText(round, spelling) + "," + value(round.tzolkinNumber, round.hasTzolkin) + "," +
         value(round.tzolkinSign, round.hasTzolkin) + "," + value(round.haabDay, round.hasHaab) +
         "," + value(round.haabMonth, round.hasHaab) + "," + std::to_string(reckoning.correlation) +
         "," + dates + "\n";
}

constexpr const char* kRoundCsvHeader =
    "calendar_round,tzolkin_number,tzolkin_sign_index,haab_day,haab_month_index,correlation,"
    "days\n";

// Writes a chain of Calendar Rounds, each with the days of the span that
// carry it when --from or --to asks for them.
class RoundChainWriter {
public:
  RoundChainWriter(Output& out, Format format, Spelling spelling, const Reckoning& reckoning,
                   std::optional<DayRange> span)
      : out_(out), format_(format), spelling_(spelling), reckoning_(reckoning), span_(span) {}

  // RoundOf reduces the day count to the parts the starting round gave, so a Tzolkin date alone
  // stays a Tzolkin date along the whole chain.
  void Write(std::int64_t dayCount, const MayaDatePattern& parts) {
    const MayaDatePattern round = RoundOf(dayCount, parts);
    const std::vector<std::int64_t> days = DaysWith(round);
    switch (format_) {
      case Format::Text:
        out_.Put(RoundText(round, spelling_) + "\n");
        for (const std::int64_t day : days) {
          out_.Put("  " + MayaDateText(MayaDateOf(MayaDayCount(day, reckoning_.correlation)),
                                       spelling_) +
                   " " + DayText(day, reckoning_.calendar) + "\n");
        }
        return;
      case Format::Json: out_.Put(RoundJson(round, days, reckoning_, spelling_) + "\n"); return;
      case Format::Csv:
        // The header goes out once for each writer, before its first row, so chains read line by
        // line from standard input share one header.
        if (!headerWritten_) out_.Put(kRoundCsvHeader);
        headerWritten_ = true;
        out_.Put(RoundCsv(round, days, reckoning_, spelling_));
        return;
    }
  }

private:
  // The days of the span with the Calendar Round, a cycle apart.
  std::vector<std::int64_t> DaysWith(const MayaDatePattern& round) const {
    std::vector<std::int64_t> days;
    // Without --from or --to no days are listed.
    if (!span_) return days;
    const std::int64_t cycle = RoundCycle(round);
    const std::int64_t position = RoundPosition(round);
    const std::int64_t first = MayaDayCount(span_->first, reckoning_.correlation);
    // n is the first day count at or after the span's start that lies at the round's position in
    // its cycle. With first 100, position 30 and cycle 260, FloorMod(-70, 260) is 190, so n is
    // 290. FloorMod keeps that step in 0 to cycle minus 1 even when position is below first.
    std::int64_t n = first + FloorMod(position - first, cycle);
    // The loop adds the correlation back to compare with the span's last day. It steps a whole
    // cycle at a time, so the days come out in rising order.
    for (; n + reckoning_.correlation <= span_->last; n += cycle) {
      days.push_back(n + reckoning_.correlation);
    }
    return days;
  }

  Output& out_;
  Format format_;
  Spelling spelling_;
  // A reference: the writer must not outlive the Reckoning it was built with, as in RunAdd, where
  // both share one scope.
  const Reckoning& reckoning_;
  std::optional<DayRange> span_;
  bool headerWritten_ = false;
};

int RunAdd(const CommandLine& line, Output& out) {
  const Format format = FormatOf(line);
  const Spelling spelling = SpellingOf(line);
  const Reckoning reckoning = ReckoningOf(line);
  const DayRange range = WholeRange(reckoning.calendar);
  const std::vector<std::int64_t> distances = DistancesOf(line);
  // Either bound alone asks for a span.
  const bool spanGiven = line.Has(kFromOption.name) || line.Has(kToOption.name);
  const std::optional<DayRange> span =
      spanGiven ? std::optional(SearchSpanOf(line, reckoning)) : std::nullopt;
  DayWriter writer(out, format, spelling);
  RoundChainWriter rounds(out, format, spelling, reckoning, span);
  const auto chain = [&](const std::string& start) {
    const DayOrRound from = ReadDayOrRound(start, reckoning);
    // From a Calendar Round alone, n starts at the round's position and each distance is added to
    // the running sum. There is no range check, since a round carries no date.
    if (!from.day) {
      std::int64_t n = RoundPosition(from.round);
      rounds.Write(n, from.round);
      for (const std::int64_t distance : distances) rounds.Write(n += distance, from.round);
      return;
    }
    // A span is only for Calendar Rounds, so a dated start with --from or --to is refused.
    if (spanGiven) throw UsageError("--from and --to list the days of a Calendar Round alone");
    std::vector<std::int64_t> days = {*from.day};
    // The whole chain is computed and range-checked before anything is written, so a step outside
    // the calendar's range stops with nothing of that chain printed. The error quotes arguments[i
    // + 1], the distance that failed, because arguments[0] is the start.
    for (std::size_t i = 0; i < distances.size(); ++i) {
      const std::int64_t to = days.back() + distances[i];
      if (to < range.first || to > range.last) {
        throw UsageError(Quoted(line.arguments[i + 1]) + " from " +
                         DayText(days.back(), reckoning.calendar) + " falls outside " +
                         RangeText(reckoning.calendar));
      }
      days.push_back(to);
    }
    // Every day of the chain is printed, the start first, as its whole Maya date and then its
    // date.
    for (const std::int64_t julianDayNumber : days) {
      const DayFields day = DayFieldsOf(julianDayNumber, reckoning);
      writer.Write(day, MayaDateText(day.maya, spelling) + " " +
                            DayText(julianDayNumber, reckoning.calendar) + "\n");
    }
  };
  int status = 0;
  // With "-", each line of standard input starts its own chain with the same distances, and
  // ForEachLine's result becomes the status.
  if (line.arguments[0] == kStandardInputDay) {
    status = ForEachLine(std::cin, chain);
  } else {
    chain(line.arguments[0]);
  }
  WriteFooter(out, line, format, reckoning);
  return status;
}

// The least forward distance from one Calendar Round to another, in the
// cycle of the parts both give.
void WriteRoundDistance(Output& out, Format format, const Reckoning& reckoning, Spelling spelling,
                        const DayOrRound& from, const DayOrRound& to, bool& headerWritten) {
  // The parts come from whichever side is a Calendar Round, and from from's when both are. A dated
  // side is reduced to those parts through its Maya day count.
  const MayaDatePattern& parts = from.day ? to.round : from.round;
  const auto roundOf = [&](const DayOrRound& side) {
    return side.day ? RoundOf(MayaDayCount(*side.day, reckoning.correlation), parts) : side.round;
  };
  const MayaDatePattern a = roundOf(from), b = roundOf(to);
  // Both rounds must give the same parts; otherwise their positions would lie in different cycles.
  if (a.hasTzolkin != b.hasTzolkin || a.hasHaab != b.hasHaab) {
    throw UsageError("a distance between Calendar Rounds needs the same parts on both sides: "
                     "Tzolkin and Haab dates, or one of them alone");
  }
  // FloorMod keeps the distance between 0 and cycle minus 1, the least forward one. From position
  // 100 to position 40 in a cycle of 260 it is 200, never -60.
  const std::int64_t cycle = RoundCycle(a);
  const std::int64_t days = FloorMod(RoundPosition(b) - RoundPosition(a), cycle);
  const std::string distance = DistanceNumberText(days);
  const std::string fromText = RoundText(a, spelling), toText = RoundText(b, spelling);
  switch (format) {
    case Format::Text:
      out.Put(distance + " (" + std::to_string(days) + (days == 1 ? " day" : " days") +
              ", the least forward within " + std::to_string(cycle) + ")\n");
      return;
    case Format::Json:
      out.Put("{\"from\": \"" + fromText + "\", \"to\": \"" + toText + "\", \"distance\": \"" +
              distance + "\", \"days\": " + std::to_string(days) +
              ", \"cycle\": " + std::to_string(cycle) +
              ", \"correlation\": " + std::to_string(reckoning.correlation) + "}\n");
      return;
    case Format::Csv:
      // headerWritten belongs to RunDistance, so all the distances of one run share a single
      // header.
      if (!headerWritten) out.Put("from,to,distance,days,cycle,correlation\n");
      headerWritten = true;
      out.Put(fromText + "," + toText + "," + distance + "," + std::to_string(days) + "," +
              std::to_string(cycle) + "," + std::to_string(reckoning.correlation) + "\n");
      return;
  }
}

void WriteDayDistance(Output& out, Format format, const Reckoning& reckoning, Spelling spelling,
                      std::int64_t from, std::int64_t to, bool& headerWritten) {
  // Unlike the Calendar Round case, this distance is signed and is negative when the second day is
  // earlier. The text uses "day" for both 1 and -1.
  const std::int64_t days = to - from;
  const std::string distance = DistanceNumberText(days);
  switch (format) {
    case Format::Text:
      out.Put(distance + " (" + std::to_string(days) + (days == 1 || days == -1 ? " day)\n"
                                                                                : " days)\n"));
      return;
    case Format::Json:
      // Each side is the full one-line object JsonObject makes for that day.
      out.Put("{\"from\": " + JsonObject(DayFieldsOf(from, reckoning), spelling) +
              ", \"to\": " + JsonObject(DayFieldsOf(to, reckoning), spelling) +
              ", \"distance\": \"" + distance + "\", \"days\": " + std::to_string(days) + "}\n");
      return;
    case Format::Csv: {
      if (!headerWritten) out.Put(CsvHeader("from_") + "," + CsvHeader("to_") + ",distance,days\n");
      headerWritten = true;
      // Both days' rows on one line, each without its line end.
      CsvRowWriter rows(spelling);
      // Each row ends in its line end. Dropping that last character and adding a comma puts the
      // from_ row, the to_ row, the distance and the days on one line, in the order the header
      // names them.
      for (const std::int64_t day : {from, to}) {
        const std::string_view row = rows.Row(DayFieldsOf(day, reckoning));
        out.Put(row.substr(0, row.size() - 1));
        out.Put(',');
      }
      out.Put(distance + "," + std::to_string(days) + "\n");
      return;
    }
  }
}

int RunDistance(const CommandLine& line, Output& out) {
  const Format format = FormatOf(line);
  const Spelling spelling = SpellingOf(line);
  const Reckoning reckoning = ReckoningOf(line);
  const std::string& first = line.arguments[0];
  const std::string& second = line.arguments[1];
  // Standard input can stand for one side only, and the other side stays the same for every line
  // read.
  if (first == kStandardInputDay && second == kStandardInputDay) {
    throw UsageError("only one of the two days may be -");
  }
  // Many distances: each line's day to the other, or the other to it; one
  // CSV header for them all.
  bool headerWritten = false;
  const auto measure = [&](const std::string& fromText, const std::string& toText) {
    const DayOrRound from = ReadDayOrRound(fromText, reckoning);
    const DayOrRound to = ReadDayOrRound(toText, reckoning);
    // Two dated days give a signed distance. A Calendar Round on either side gives the least
    // forward distance within the round's cycle instead.
    if (from.day && to.day) {
      WriteDayDistance(out, format, reckoning, spelling, *from.day, *to.day, headerWritten);
    } else {
      WriteRoundDistance(out, format, reckoning, spelling, from, to, headerWritten);
    }
  };
  int status = 0;
  if (first == kStandardInputDay) {
    status = ForEachLine(std::cin, [&](const std::string& text) { measure(text, second); });
  } else if (second == kStandardInputDay) {
    status = ForEachLine(std::cin, [&](const std::string& text) { measure(first, text); });
  } else {
    measure(first, second);
  }
  // The footer follows all the distances, however many lines standard input gave.
  WriteFooter(out, line, format, reckoning);
  return status;
}

}  // namespace

const CommandDescription kAddCommand = {
    "add",
    "add DAY|ROUND|- DISTANCE [DISTANCE ...] [--from DAY] [--to DAY] [--format F] [--spelling S] "
    "[--calendar C] [--correlation VALUE] [--era N] [--bearer B] [--verbose]",
    "the days a chain of distance numbers reaches from a day",
    "Counts distance numbers forward or back from a day, each from the day\n"
    "the one before reached, as an inscription reads its chain, and prints\n"
    "every day of the chain, the first day first, as match prints them: the\n"
    "whole Maya date, then the date. From a Calendar Round alone (\"8 Ahau\n"
    "13 Pop\", or a Tzolkin or Haab date alone) the chain runs through the\n"
    "Calendar Rounds it reaches, each with the days that carry it from --from\n"
    "to --to when those are given. With --format json or csv, one record per\n"
    "day (or Calendar Round) of the chain.\n",
    kAddArguments,
    kAddOptions,
    2,
    kAnyNumber,
    "add \"8 Ahau 13 Pop\" +12.9.8",
    RunAdd,
};

const CommandDescription kDistanceCommand = {
    "distance",
    "distance DAY|ROUND|- DAY|ROUND|- [--format F] [--spelling S] [--calendar C] "
    "[--correlation VALUE] [--era N] [--bearer B] [--verbose]",
    "the distance number from one day to another",
    "Prints the distance number from the first day to the second, negative\n"
    "when the second is earlier, and the days it counts: \"12.9.8 (4508 days)\".\n"
    "Between Calendar Rounds alone (or a day and a Calendar Round), the least\n"
    "forward distance within their cycle of 18980 days (260 for Tzolkin dates,\n"
    "365 for Haab dates). With --format json or csv, one record with both\n"
    "days' fields (from_ and to_ in CSV), the distance number and the days.\n",
    kDistanceArguments,
    kDistanceOptions,
    2,
    2,
    "distance \"8 Ahau 13 Pop\" \"5 Lamat 1 Mol\"",
    RunDistance,
};

}  // namespace quoravel::cli
