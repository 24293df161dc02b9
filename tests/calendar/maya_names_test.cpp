#include "calendar/maya_names.h"

#include <gtest/gtest.h>

#include <string>

namespace quoravel {
namespace {

struct Spelled {
  const char* typed;
  std::int32_t index;
};

// Colonial, modern and variant spellings as people type them.
constexpr Spelled kDaySigns[] = {
    {"Imix", 0},
    {"Imix'", 0},
    {"Ik", 1},
    {"Ik'", 1},
    {"Akbal", 2},
    {"Ak'bal", 2},
    {"Ak'b'al", 2},
    {"Kan", 3},
    {"K'an", 3},
    {"Chicchan", 4},
    {"Chikchan", 4},
    {"Cimi", 5},
    {"Kimi", 5},
    {"Manik", 6},
    {"Manik'", 6},
    {"Lamat", 7},
    {"Muluc", 8},
    {"Muluk", 8},
    {"Oc", 9},
    {"Ok", 9},
    {"Chuen", 10},
    {"Chuwen", 10},
    {"Eb", 11},
    {"Eb'", 11},
    {"Ben", 12},
    {"B'en", 12},
    {"Ix", 13},
    {"Hix", 13},
    {"Men", 14},
    {"Cib", 15},
    {"K'ib", 15},
    {"K'ib'", 15},
    {"Caban", 16},
    {"Kaban", 16},
    {"Kab'an", 16},
    {"Eznab", 17},
    {"Etz'nab", 17},
    {"Etz'nab'", 17},
    {"Etznab", 17},
    {"Cauac", 18},
    {"Kawak", 18},
    {"Ahau", 19},
    {"Ajaw", 19},
    {"AJAW", 19},
    {"ahau", 19},
    {"Ak\xE2\x80\x99"
     "bal",
     2},  // typographic apostrophe U+2019
    {"K\xCA\xBC"
     "an",
     3},  // modifier letter apostrophe U+02BC
    {"Ahaw", 19},  // the Classic name
    {"K\xE2\x80\x98"
     "an",
     3},  // left single quotation mark U+2018
    {"K`an", 3},
    {"K\xEA\x9E\x8C"
     "ib",
     15},  // saltillo U+A78C
};

constexpr Spelled kMonths[] = {
    {"Pop", 0},    {"Uo", 1},      {"Wo", 1},        {"Wo'", 1},     {"Zip", 2},
    {"Sip", 2},    {"Zotz", 3},    {"Sotz'", 3},     {"Tzec", 4},    {"Sek", 4},
    {"Zec", 4},    {"Xul", 5},     {"Yaxkin", 6},    {"Yaxk'in", 6}, {"Yaxk'in'", 6},
    {"Mol", 7},    {"Chen", 8},    {"Ch'en", 8},     {"Yax", 9},     {"Zac", 10},
    {"Sak", 10},   {"Sak'", 10},   {"Ceh", 11},      {"Keh", 11},    {"Mac", 12},
    {"Mak", 12},   {"Kankin", 13}, {"K'ank'in", 13}, {"kankin", 13}, {"Muan", 14},
    {"Muwan", 14}, {"Muwan'", 14}, {"Pax", 15},      {"Kayab", 16},  {"K'ayab", 16},
    {"Cumku", 17}, {"Kumk'u", 17}, {"Kumku", 17},    {"Cumhu", 17},  {"Uayeb", 18},
    {"Wayeb", 18}, {"Wayeb'", 18}, {"WAYEB", 18},
    // The Classic names.
    {"K'anjalaw", 0}, {"Ik'at", 1},  {"Chakat", 2},     {"Kasew", 4},   {"Chikin", 5},
    {"Ik'sihoom", 8}, {"Uniw", 13},  {"Muwaan", 14},    {"K'anasiiy", 16}, {"Ohl", 17},
    {"Wayhaab", 18},  {"Kanjalaw", 0}, {"K\xC2\xB4"
                                        "anasiiy",
                                        16},
};

TEST(MayaNames, EverySpellingFindsItsDaySignAndNeverAMonth) {
  for (const Spelled& s : kDaySigns) {
    EXPECT_EQ(FindTzolkinSign(s.typed), s.index) << s.typed;
    EXPECT_EQ(FindHaabMonth(s.typed), -1) << s.typed;
  }
}

TEST(MayaNames, EverySpellingFindsItsMonthAndNeverADaySign) {
  for (const Spelled& s : kMonths) {
    EXPECT_EQ(FindHaabMonth(s.typed), s.index) << s.typed;
    EXPECT_EQ(FindTzolkinSign(s.typed), -1) << s.typed;
  }
}

TEST(MayaNames, OutputNamesReadBackInBothSpellings) {
  for (const Spelling spelling : {Spelling::Colonial, Spelling::Modern}) {
    for (std::int32_t s = 0; s < 20; ++s) EXPECT_EQ(FindTzolkinSign(TzolkinName(s, spelling)), s);
    for (std::int32_t m = 0; m < 19; ++m) EXPECT_EQ(FindHaabMonth(HaabName(m, spelling)), m);
  }
}

TEST(MayaNames, UnknownNamesAreRefusedWithTheNearestName) {
  struct Near {
    const char* typed;
    bool month;
    std::int32_t index;
    int distance;
  };
  constexpr Near kCases[] = {
      {"Ahawu", false, 19, 1},   {"Ajau", false, 19, 1},  {"Imixx", false, 0, 1},
      // Near a Classic name, the month it names.
      {"Wayhab", true, 18, 1},   {"Uniww", true, 13, 1},  {"Chakatt", true, 2, 1},
      {"Chicchen", false, 4, 1}, {"Cumkuu", true, 17, 1}, {"Kankim", true, 13, 1},
      {"Uayebb", true, 18, 1},   {"Yaxkinn", true, 6, 1},
  };
  for (const Near& c : kCases) {
    EXPECT_EQ(FindTzolkinSign(c.typed), -1) << c.typed;
    EXPECT_EQ(FindHaabMonth(c.typed), -1) << c.typed;
    const NearestName nearest = c.month ? NearestHaabMonth(c.typed) : NearestTzolkinSign(c.typed);
    EXPECT_EQ(nearest.index, c.index) << c.typed;
    EXPECT_EQ(nearest.distance, c.distance) << c.typed;
  }
  for (const char* typed : {"", "'", "Ahau Ahau", "Ah", "Ix2"}) {
    EXPECT_EQ(FindTzolkinSign(typed), -1) << typed;
  }
}

}  // namespace
}  // namespace quoravel
