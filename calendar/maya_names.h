#pragma once
// The names of the twenty day signs and nineteen months in both spellings
// people write them: the colonial names the window shows (TzolkinNames,
// HaabNames) and the modern orthography of today's scholars, plus common
// variants and the Classic names read from the glyphs (Ahaw, K'anjalaw for
// Pop, Wayhaab for Uayeb, ...), which are accepted on input only.
#include <array>
#include <cstdint>
#include <string_view>

#include "calendar/calendar_round.h"

namespace quoravel {

enum class Spelling { Colonial, Modern };

inline constexpr std::array<std::string_view, 20> TzolkinModernNames = {
    "Imix",   "Ik'", "Ak'bal", "K'an", "Chikchan", "Kimi", "Manik'", "Lamat",   "Muluk", "Ok",
    "Chuwen", "Eb",  "Ben",    "Ix",   "Men",      "K'ib", "Kaban",  "Etz'nab", "Kawak", "Ajaw"};

inline constexpr std::array<std::string_view, 19> HaabModernNames = {
    "Pop", "Wo",  "Sip", "Sotz'",    "Sek",   "Xul", "Yaxk'in", "Mol",    "Ch'en", "Yax",
    "Sak", "Keh", "Mak", "K'ank'in", "Muwan", "Pax", "K'ayab",  "Kumk'u", "Wayeb"};

// Further spellings met in the literature, accepted on input.
struct NameVariant {
  std::string_view name;
  std::int32_t index;
};
inline constexpr NameVariant TzolkinVariantNames[] = {
    {"Imix'", 0}, {"Ak'b'al", 2}, {"Eb'", 11},    {"B'en", 12},     {"Hix", 13},
    {"K'ib'", 15}, {"Kab'an", 16}, {"Etz'nab'", 17}, {"Ahaw", 19}};
inline constexpr NameVariant HaabVariantNames[] = {
    {"Wo'", 1},     {"Zip", 2},     {"Zec", 4},        {"Yaxk'in'", 6},  {"Sak'", 10},
    {"Muwan'", 14}, {"Cumhu", 17},  {"Wayeb'", 18},
    // The Classic names.
    {"K'anjalaw", 0}, {"Ik'at", 1}, {"Chakat", 2},     {"Kasew", 4},     {"Chikin", 5},
    {"Ik'sihoom", 8}, {"Uniw", 13}, {"Muwaan", 14},    {"K'anasiiy", 16}, {"Ohl", 17},
    {"Wayhaab", 18}};

std::string_view TzolkinName(std::int32_t sign, Spelling spelling);  // sign 0..19
std::string_view HaabName(std::int32_t month, Spelling spelling);    // month 0..18

// Looks a typed name up in every spelling, ignoring letter case and
// apostrophes of every kind (' ` ´ ‘ ’ ′ ʻ ʼ ꞌ); -1 when it is none of them.
std::int32_t FindTzolkinSign(std::string_view typed);
std::int32_t FindHaabMonth(std::string_view typed);

// The day sign or month whose spelling is nearest to an unknown typed name
// (fewest letters to add, drop or change), for a "did you mean" hint.
struct NearestName {
  std::int32_t index;
  int distance;
};
NearestName NearestTzolkinSign(std::string_view typed);
NearestName NearestHaabMonth(std::string_view typed);

}  // namespace quoravel
