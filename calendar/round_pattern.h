#pragma once
// Reading a Calendar Round typed by a person ("4 Ahau 8 Cumku", "4 Ahau",
// "8 Cumku", in either spelling) and testing the days that carry it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/calendar_round.h"
#include "calendar/maya_date.h"
#include "calendar/maya_names.h"

namespace quoravel {

// A Calendar Round pattern: either half may be absent.
struct RoundPattern {
  std::optional<Tzolkin> tzolkin;
  std::optional<Haab> haab;
};

// Parses a pattern; on failure returns nullopt and sets error to a one-line
// message, with names (and "did you mean" hints) in the given spelling.
std::optional<RoundPattern> ParseRoundPattern(std::string_view text, Spelling spelling,
                                              std::string& error);

// Whether some day carries the pattern (4 Ahau 9 Cumku, for one, never occurs).
bool PatternCanOccur(const RoundPattern& pattern);
bool PatternMatches(const RoundPattern& pattern, const MayaDate& date);

}  // namespace quoravel
