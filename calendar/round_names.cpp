/*
 * Reads a Calendar Round typed as one or two number-name pairs into a RoundPattern, and tests days
 * against it. The text is split on whitespace and each number is parsed whole. Each name is looked
 * up without regard to case, first among the colonial Tzolkin names and then among the Haab names.
 * Order and ranges are checked, and the first problem is written to error. PatternMatches compares
 * a day's Tzolkin and Haab with whichever parts were given, and PatternCanOccur tries one full
 * round of days.
 */
#include "calendar/round_names.h"

#include <cctype>
#include <charconv>
#include <vector>

namespace quoravel {

namespace {

// Folds ASCII case byte by byte; strings of different lengths never match.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

template <std::size_t N>
int FindName(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (EqualsIgnoreCase(names[i], name)) return static_cast<int>(i);
  }
  return -1;
}

// Runs of whitespace separate the words, so leading, trailing or repeated spaces yield no empty
// words.
std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    const std::size_t start = i;
    while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// The whole word must be digits that fit in an int: "4a", "+4" and overflowing numbers all give
// nullopt.
std::optional<int> ParseSmallNumber(std::string_view word) {
  int value = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

}  // namespace

int FindTzolkinSign(std::string_view name) { return FindName(TzolkinNames, name); }
int FindHaabMonth(std::string_view name) { return FindName(HaabNames, name); }

std::optional<RoundPattern> ParseRoundPattern(std::string_view text, std::string& error) {
  const std::vector<std::string_view> words = SplitWords(text);
  // Two words make one pair and four words make two pairs; any other count is rejected.
  if (words.size() != 2 && words.size() != 4) {
    error = "expected a Calendar Round such as \"4 Ahau 8 Cumku\", \"4 Ahau\" or \"8 Cumku\"";
    return std::nullopt;
  }
  RoundPattern pattern;
  // Each step takes a number and the name after it.
  for (std::size_t w = 0; w < words.size(); w += 2) {
    const std::string number(words[w]);
    const std::string name(words[w + 1]);
    const auto value = ParseSmallNumber(words[w]);
    if (!value) {
      error = "'" + number + "' is not a number";
      return std::nullopt;
    }
    if (const int sign = FindTzolkinSign(words[w + 1]); sign >= 0) {
      // A Tzolkin name is accepted only in the first pair and only once, so a Haab pair followed
      // by a Tzolkin pair fails here.
      if (pattern.tzolkin || w != 0) {
        error = "the Tzolkin date must come first, and only once";
        return std::nullopt;
      }
      if (*value < 1 || *value > 13) {
        error = "Tzolkin numbers run from 1 to 13, not " + number;
        return std::nullopt;
      }
      pattern.tzolkin = Tzolkin{*value, sign};
    } else if (const int month = FindHaabMonth(words[w + 1]); month >= 0) {
      if (pattern.haab) {
        error = "only one Haab date may be given";
        return std::nullopt;
      }
      // Month 18 has days 0..4, and every other month has days 0..19.
      const int last = month == 18 ? 4 : 19;
      if (*value < 0 || *value > last) {
        error = "days of " + std::string(HaabNames[static_cast<std::size_t>(month)]) +
                " run from 0 to " + std::to_string(last) + ", not " + number;
        return std::nullopt;
      }
      pattern.haab = Haab{*value, month};
    } else {
      // A name found in neither list ends the parse.
      error = "unknown day sign or month '" + name + "'";
      return std::nullopt;
    }
  }
  return pattern;
}

// A part left out of the pattern matches any day.
bool PatternMatches(const RoundPattern& pattern, std::int32_t dayNumber) {
  if (pattern.tzolkin && TzolkinOf(dayNumber) != *pattern.tzolkin) return false;
  if (pattern.haab && HaabOf(dayNumber) != *pattern.haab) return false;
  return true;
}

// A Tzolkin and a Haab date that never fall on the same day give false, but only after all 18,980
// days have been tried.
bool PatternCanOccur(const RoundPattern& pattern) {
  // Every combination repeats within one Calendar Round of 18,980 days.
  for (std::int32_t d = 0; d < 18980; ++d) {
    if (PatternMatches(pattern, d)) return true;
  }
  return false;
}

}  // namespace quoravel
