#pragma once
// Reading Calendar Round names typed by a person ("4 Ahau 8 Cumku", "4 Ahau",
// "8 Cumku") and searching the days that carry them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/calendar_round.h"

namespace quoravel {

// Case-insensitive lookup; -1 when the name is unknown.
int FindTzolkinSign(std::string_view name);
int FindHaabMonth(std::string_view name);

// A Calendar Round pattern: either half may be absent.
struct RoundPattern {
  std::optional<Tzolkin> tzolkin;
  std::optional<Haab> haab;
};

// Parses a pattern; on failure returns nullopt and sets error to a
// one-line message.
std::optional<RoundPattern> ParseRoundPattern(std::string_view text, std::string& error);

// Whether some day carries the pattern (4 Ahau 9 Cumku, for one, never occurs).
bool PatternCanOccur(const RoundPattern& pattern);
bool PatternMatches(const RoundPattern& pattern, std::int32_t dayNumber);

}  // namespace quoravel
