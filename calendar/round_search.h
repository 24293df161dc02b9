#pragma once
// The nearest day on one side of another that carries a Calendar Round, a
// Tzolk'in date or a Haab' date ("4 Ahau 8 Cumku", "4 Ahau", "8 Cumku"),
// and the search as a person types it: "next 4 Ahau 8 Cumku".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/civil_date.h"
#include "calendar/maya_date_pattern.h"

namespace quoravel {

enum class SearchDirection { Later, Earlier };

// The first day after `from` (Later) or before it (Earlier) within `range`
// whose Maya date, by `correlation`, fits `pattern`; none when the range
// ends first. A Calendar Round comes back within 18,980 days.
std::optional<std::int64_t> NearestDayFitting(const MayaDatePattern& pattern, std::int64_t from,
                                              SearchDirection direction, std::int64_t correlation,
                                              DayRange range);

// A search typed as a word and what is looked for: "next 4 Ahau 8 Cumku",
// "previous 8 Cumku". The word may be English, German or Spanish, in any
// case: next, nächste(r), siguiente, próximo; previous, vorige(r),
// vorherige(r), anterior.
struct RoundSearch {
  SearchDirection direction = SearchDirection::Later;
  std::string round;  // the words after the search word
};

// The search `text` asks for, or none when its first word is no search word.
std::optional<RoundSearch> ReadRoundSearch(std::string_view text);

}  // namespace quoravel
