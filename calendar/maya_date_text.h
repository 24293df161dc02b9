#pragma once
// Maya dates and patterns of them written as inscriptions are transcribed.
#include <cstdint>
#include <optional>
#include <string>

#include "calendar/maya_date_pattern.h"

namespace quoravel {

// "9.12.11.5.* 6 Etznab * * G*"; without the Long Count when withLongCount
// is false ("6 Etznab * *").
std::string PatternText(const MayaDatePattern& pattern, Spelling spelling,
                        bool withLongCount = true);
// "*", "5", "10-14" or "{11,12,14-16}": the values a position allows.
std::string PatternValueText(PatternValue value);
// "9.12.*.5.18"; with the places above the Baktun that an era given writes
// ("1.0.0.0.0.8").
std::string LongCountPatternText(const LongCountPattern& longCount,
                                 std::optional<std::int64_t> era = std::nullopt);

// "6 Etznab", "11 Yax" and "G1", each position "*" where not given.
std::string TzolkinPatternText(PatternValue number, PatternValue sign, Spelling spelling);
std::string HaabPatternText(PatternValue day, PatternValue month, Spelling spelling);
std::string LordPatternText(PatternValue lord);

// "9.12.11.5.18", "13.0.0.0.0", "1.0.0.0.0.8": day n's Long Count as the
// inscriptions write it (WrittenLongCountPlaces).
std::string WrittenLongCountText(std::int64_t dayCount);

// "9.12.11.5.18 6 Eznab 11 Yax G1", the Long Count as written.
std::string MayaDateText(const MayaDate& date, Spelling spelling);

// "4 Ahau" and "8 Cumku".
std::string TzolkinDayText(const Tzolkin& tzolkin, Spelling spelling = Spelling::Colonial);
std::string HaabDayText(const Haab& haab, Spelling spelling = Spelling::Colonial);

// The read-outs of the Tzolk'in and Haab' dates, as the picture and
// quoravel-cli date print them: "Tzolkin 4 Ahau" and "Haab 3 Kankin".
std::string TzolkinReadOut(const Tzolkin& tzolkin, Spelling spelling = Spelling::Colonial);
std::string HaabReadOut(const Haab& haab, Spelling spelling = Spelling::Colonial);

}  // namespace quoravel
