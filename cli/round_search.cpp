#include "cli/round_search.h"

#include <cmath>
#include <string>
#include <vector>

#include "calendar/calendar_round.h"
#include "calendar/date_serial.h"
#include "calendar/iso_date.h"
#include "calendar/quoted_text.h"
#include "calendar/round_pattern.h"
#include "cli/argument_values.h"

namespace quoravel::cli {

namespace {

constexpr std::int64_t kMaxCount = 10000000;

std::string JoinWords(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& w : words) {
    if (!text.empty()) text += ' ';
    text += w;
  }
  return text;
}

// "4 Ahau 9 Cumku" never occurs: a day sign meets one Haab day in five.
std::string NeverOccurs(const std::string& text, const RoundPattern& pattern, Spelling spelling) {
  std::vector<std::string> days;
  const Haab wanted = *pattern.haab;
  for (std::int32_t d = 0; d < (wanted.month == 18 ? 5 : 20); ++d) {
    if (PatternCanOccur({pattern.tzolkin, Haab{d, wanted.month}}))
      days.push_back(std::to_string(d));
  }
  std::string list;
  for (std::size_t i = 0; i < days.size(); ++i) {
    list += (i == 0 ? "" : i + 1 == days.size() ? " or " : ", ") + days[i];
  }
  return Quoted(text) +
         " never occurs: " + std::string(TzolkinName(pattern.tzolkin->sign, spelling)) +
         " days fall on " + std::string(HaabName(wanted.month, spelling)) + " " + list + " only";
}

std::string IsoText(double serial) {
  const CivilDate date = DecodeDate(serial);
  char iso[kIsoDateMaxLength];
  return std::string(iso,
                     static_cast<std::size_t>(FormatIsoDate(date.year, date.month, date.day, iso)));
}

}  // namespace

int SearchRound(const CommandLine& line, Output& out, SearchDirection direction,
                const char* fromOption) {
  const Spelling spelling = SpellingOf(line);
  const std::string text = JoinWords(line.arguments);
  std::string error;
  const auto pattern = ParseRoundPattern(text, spelling, error);
  if (!pattern) throw UsageError(error);
  if (!PatternCanOccur(*pattern)) throw UsageError(NeverOccurs(text, *pattern, spelling));

  const auto countText = line.Value("count");
  const std::int64_t wanted =
      countText ? ParseIntegerArgument(*countText, "--count", 1, kMaxCount) : 1;
  const auto fromText = line.Value(fromOption);
  const CivilDate from = fromText ? ParseDateArgument(*fromText) : DecodeDate(quoravel::Date());

  const double step = direction == SearchDirection::Later ? 1.0 : -1.0;
  const double end = direction == SearchDirection::Later ? kLastSerial : kFirstSerial;
  const double julianOffset = ComputeJulianOffset();
  std::int64_t found = 0;
  for (double serial = EncodeDate(from.year, from.month, from.day) + step;
       found < wanted && serial * step <= end * step; serial += step) {
    const auto day = static_cast<std::int32_t>(std::trunc(DateToJulian(serial, julianOffset)));
    if (!PatternMatches(*pattern, day)) continue;
    out.Put(IsoText(serial));
    out.Put('\n');
    ++found;
  }
  if (found < wanted) {
    throw CliError("found " + std::to_string(found) + " of " + std::to_string(wanted) +
                   " dates asked for; the range " +
                   (direction == SearchDirection::Later ? "ends at " : "starts at ") +
                   IsoText(end));
  }
  return 0;
}

}  // namespace quoravel::cli
