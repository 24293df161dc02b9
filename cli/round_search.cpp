#include "cli/round_search.h"

#include <string>
#include <vector>

#include "calendar/maya_date.h"
#include "calendar/round_pattern.h"
#include "calendar/typed_text.h"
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

}  // namespace

int SearchRound(const CommandLine& line, Output& out, SearchDirection direction,
                const char* fromOption) {
  const Spelling spelling = SpellingOf(line);
  const Reckoning reckoning = ReckoningOf(line);
  const std::string text = JoinWords(line.arguments);
  std::string error;
  const auto pattern = ParseRoundPattern(text, spelling, error);
  if (!pattern) throw UsageError(error);
  if (!PatternCanOccur(*pattern)) throw UsageError(NeverOccurs(text, *pattern, spelling));

  const auto countText = line.Value("count");
  const std::int64_t wanted =
      countText ? ParseIntegerArgument(*countText, "--count", 1, kMaxCount) : 1;
  const auto fromText = line.Value(fromOption);
  const std::int64_t from = fromText ? ParseDayArgument(*fromText, reckoning.calendar) : Today();

  const DayRange range = WholeRange(reckoning.calendar);
  const bool later = direction == SearchDirection::Later;
  const std::int64_t step = later ? 1 : -1;
  const std::int64_t end = later ? range.last : range.first;
  std::int64_t found = 0;
  for (std::int64_t day = from + step; found < wanted && day * step <= end * step; day += step) {
    if (!PatternMatches(*pattern, MayaDateOf(MayaDayCount(day, reckoning.correlation)))) continue;
    out.Put(DayText(day, reckoning.calendar));
    out.Put('\n');
    ++found;
  }
  if (found < wanted) {
    throw CliError("found " + std::to_string(found) + " of " + std::to_string(wanted) +
                   " dates asked for; the range " + (later ? "ends at " : "starts at ") +
                   DayText(end, reckoning.calendar));
  }
  return 0;
}

}  // namespace quoravel::cli
