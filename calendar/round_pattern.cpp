#include "calendar/round_pattern.h"

#include <cctype>
#include <vector>

#include "calendar/decimal_number.h"
#include "calendar/typed_text.h"

namespace quoravel {

namespace {

std::string UnknownDaySign(std::string_view typed, Spelling spelling) {
  const NearestName nearest = NearestTzolkinSign(typed);
  return "unknown day sign " + Quoted(typed) + "; did you mean " +
         std::string(TzolkinName(nearest.index, spelling)) + "?";
}

std::string UnknownMonth(std::string_view typed, Spelling spelling) {
  const NearestName nearest = NearestHaabMonth(typed);
  return "unknown month " + Quoted(typed) + "; did you mean " +
         std::string(HaabName(nearest.index, spelling)) + "?";
}

// A lone name may be either kind: the hint goes to the nearer of the two.
std::string UnknownName(std::string_view typed, Spelling spelling) {
  return NearestHaabMonth(typed).distance < NearestTzolkinSign(typed).distance
             ? UnknownMonth(typed, spelling)
             : UnknownDaySign(typed, spelling);
}

}  // namespace

std::optional<RoundPattern> ParseRoundPattern(std::string_view text, Spelling spelling,
                                              std::string& error) {
  const std::vector<std::string_view> words = SplitWords(text);
  if (words.size() != 2 && words.size() != 4) {
    error =
        "expected a Calendar Round such as \"4 Ahau 8 Cumku\", \"4 Ahau\" or \"8 Cumku\", not " +
        Quoted(text);
    return std::nullopt;
  }
  RoundPattern pattern;
  for (std::size_t w = 0; w < words.size(); w += 2) {
    const std::string_view number = words[w];
    const std::string_view name = words[w + 1];
    const auto value = ParseDecimal(number);
    if (!value) {
      error = Quoted(number) + " is not a number";
      return std::nullopt;
    }
    const std::int32_t sign = FindTzolkinSign(name);
    const std::int32_t month = sign < 0 ? FindHaabMonth(name) : -1;
    if (sign < 0 && month < 0) {
      error = words.size() == 2 ? UnknownName(name, spelling)
              : w == 0          ? UnknownDaySign(name, spelling)
                                : UnknownMonth(name, spelling);
      return std::nullopt;
    }
    if (sign >= 0) {
      if (w != 0) {
        error = "the Tzolkin date must come first, and only once";
        return std::nullopt;
      }
      if (*value < 1 || *value > 13) {
        error = "Tzolkin numbers run from 1 to 13, not " + std::string(number);
        return std::nullopt;
      }
      pattern.tzolkin = Tzolkin{static_cast<std::int32_t>(*value), sign};
    } else {
      if (words.size() == 4 && w == 0) {
        error = "the Tzolkin date must come first, and only once";
        return std::nullopt;
      }
      const int last = month == 18 ? 4 : 19;
      if (*value < 0 || *value > last) {
        error = "days of " + std::string(HaabName(month, spelling)) + " run from 0 to " +
                std::to_string(last) + ", not " + std::string(number);
        return std::nullopt;
      }
      pattern.haab = Haab{static_cast<std::int32_t>(*value), month};
    }
  }
  return pattern;
}

bool PatternMatches(const RoundPattern& pattern, const MayaDate& date) {
  if (pattern.tzolkin && date.tzolkin != *pattern.tzolkin) return false;
  if (pattern.haab && date.haab != *pattern.haab) return false;
  return true;
}

bool PatternCanOccur(const RoundPattern& pattern) {
  // Every combination repeats within one Calendar Round of 18,980 days.
  MayaDate date = MayaDateOf(0);
  for (std::int32_t n = 0; n < 18980; ++n, StepMayaDate(date)) {
    if (PatternMatches(pattern, date)) return true;
  }
  return false;
}

}  // namespace quoravel
