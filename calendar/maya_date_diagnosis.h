#pragma once
// Why a pattern of a Maya date can never fit any day: the check that a
// search runs before it looks at a single day of its span.
#include <optional>
#include <string>
#include <string_view>

#include "calendar/maya_date_pattern.h"

namespace quoravel {

// nullopt when some day fits the pattern (whether or not in any range of
// years); else why none can. Where two parts clash over a field that one
// of them allows only a few values of, those values ("Ahau days fall on
// days 3, 8, 13 or 18 of a Haab month only"); otherwise the smallest group
// of its parts that no day has together, written as the pattern writes them
// ("no day has 9.12.11.5.*, * Ahau and G3").
std::optional<std::string> WhyItNeverFits(const MayaDatePattern& pattern, Spelling spelling);
// The same as a whole message: "'<typed>' can never fit: Ahau days fall on
// days 3, 8, 13 or 18 of a Haab month only".
std::optional<std::string> NeverFitsMessage(std::string_view typed, const MayaDatePattern& pattern,
                                            Spelling spelling);

}  // namespace quoravel
