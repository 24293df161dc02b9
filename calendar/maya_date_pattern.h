#pragma once
// Whole Maya dates as an inscription gives them: a Long Count, then
// optionally a Tzolk'in date, a Haab' date and a Lord of the Night, in that
// order ("9.12.11.5.18 6 Etznab 11 Yax G1"). Any Long Count digit, number,
// name or the Lord may be "*" where the stone cannot be read. A Calendar
// Round alone is read by the same rules.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/maya_date.h"
#include "calendar/maya_names.h"

namespace quoravel {

// One position of a pattern: a value, or nullopt for "*".
using PatternValue = std::optional<std::int32_t>;

// Baktun, Katun, Tun, Uinal, Kin.
using LongCountPattern = std::array<PatternValue, 5>;

struct MayaDatePattern {
  LongCountPattern longCount;
  bool hasTzolkin = false;
  PatternValue tzolkinNumber, tzolkinSign;
  bool hasHaab = false;
  PatternValue haabDay, haabMonth;
  bool hasLord = false;
  PatternValue lord;
};

// One place of a count typed by hand: digits from min to max, or "*" where
// `wildcard` allows it (value nullopt). On failure returns false with a
// one-line error that names the place as `what` ("Uinal runs from 0 to 17,
// not '18'"); a number too large for any place says so.
bool ParseCountPlace(std::string_view word, std::int32_t min, std::int32_t max,
                     const std::string& what, bool wildcard, PatternValue& value,
                     std::string& error);

// "B.K.T.U.K" with digits in range (Baktun, Katun, Tun and Kin 0..19, Uinal
// 0..17) or "*". On failure returns nullopt with a one-line error.
std::optional<LongCountPattern> ParseLongCountPattern(std::string_view text, std::string& error);

// The whole pattern; a lone pair whose name is "*" is read as the Tzolk'in
// date, which comes first. Names in either spelling; errors name them in
// the given one.
std::optional<MayaDatePattern> ParseMayaDatePattern(std::string_view text, Spelling spelling,
                                                    std::string& error);

// A Calendar Round alone, as next and previous take it: "4 Ahau 8 Cumku",
// "4 Ahau" or "8 Cumku", read as the same parts of a whole pattern are
// read; the Long Count is all "*" and there is no Lord.
std::optional<MayaDatePattern> ParseRoundPattern(std::string_view text, Spelling spelling,
                                                 std::string& error);

bool HasWildcard(const MayaDatePattern& pattern);
bool Fits(const MayaDatePattern& pattern, const MayaDate& date);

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

// The value, 0..2879999, that a Long Count without wildcards writes (the
// days since the start of its era, LongCountValueOf).
std::int64_t ValueOfLongCount(const LongCountPattern& longCount);

// The parts of `date` that `pattern` has, as a pattern without wildcards.
MayaDatePattern PatternOfDate(const MayaDate& date, const MayaDatePattern& pattern);

// "9.12.11.5.* 6 Etznab * * G*"; without the Long Count when withLongCount
// is false ("6 Etznab * *").
std::string PatternText(const MayaDatePattern& pattern, Spelling spelling,
                        bool withLongCount = true);
std::string LongCountPatternText(const LongCountPattern& longCount);

// "9.12.11.5.18 6 Etznab 11 Yax G1".
std::string MayaDateText(const MayaDate& date, Spelling spelling);

}  // namespace quoravel
