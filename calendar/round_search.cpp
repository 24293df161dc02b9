#include "calendar/round_search.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "calendar/maya_date.h"

namespace quoravel {

namespace {

struct SearchWord {
  std::string_view word;  // lower case
  SearchDirection direction;
};

constexpr std::array kSearchWords = {
    SearchWord{"next", SearchDirection::Later},
    SearchWord{"n\xC3\xA4" "chste", SearchDirection::Later},
    SearchWord{"n\xC3\xA4" "chster", SearchDirection::Later},
    SearchWord{"naechste", SearchDirection::Later},
    SearchWord{"naechster", SearchDirection::Later},
    SearchWord{"siguiente", SearchDirection::Later},
    SearchWord{"pr\xC3\xB3ximo", SearchDirection::Later},
    SearchWord{"proximo", SearchDirection::Later},
    SearchWord{"previous", SearchDirection::Earlier},
    SearchWord{"vorige", SearchDirection::Earlier},
    SearchWord{"voriger", SearchDirection::Earlier},
    SearchWord{"vorherige", SearchDirection::Earlier},
    SearchWord{"vorheriger", SearchDirection::Earlier},
    SearchWord{"anterior", SearchDirection::Earlier},
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

std::optional<std::int64_t> NearestDayFitting(const MayaDatePattern& pattern, std::int64_t from,
                                              SearchDirection direction, std::int64_t correlation,
                                              DayRange range) {
  const std::int64_t step = direction == SearchDirection::Later ? 1 : -1;
  const std::int64_t end = direction == SearchDirection::Later ? range.last : range.first;
  for (std::int64_t day = from + step; day * step <= end * step; day += step) {
    if (Fits(pattern, MayaDateOf(MayaDayCount(day, correlation)))) return day;
  }
  return std::nullopt;
}

std::optional<RoundSearch> ReadRoundSearch(std::string_view text) {
  const auto start = std::find_if_not(text.begin(), text.end(), IsBlank);
  const auto wordEnd = std::find_if(start, text.end(), IsBlank);
  const std::string word = AsciiLower(std::string_view(start, wordEnd));
  for (const SearchWord& known : kSearchWords) {
    if (word == known.word) return RoundSearch{known.direction, std::string(wordEnd, text.end())};
  }
  return std::nullopt;
}

}  // namespace quoravel
