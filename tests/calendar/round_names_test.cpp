#include "calendar/round_names.h"

#include <gtest/gtest.h>

namespace quoravel {
namespace {

TEST(RoundNames, ParsesFullAndPartialRoundsCaseInsensitively) {
  std::string error;
  auto full = ParseRoundPattern("4 ahau  8 CUMKU", error);
  ASSERT_TRUE(full) << error;
  EXPECT_EQ(full->tzolkin, (Tzolkin{4, 19}));
  EXPECT_EQ(full->haab, (Haab{8, 17}));
  auto tz = ParseRoundPattern("13 Imix", error);
  ASSERT_TRUE(tz);
  EXPECT_FALSE(tz->haab);
  auto hb = ParseRoundPattern("4 Uayeb", error);
  ASSERT_TRUE(hb);
  EXPECT_EQ(hb->haab, (Haab{4, 18}));
  EXPECT_FALSE(hb->tzolkin);
}

TEST(RoundNames, RefusesMalformedPatterns) {
  for (const char* bad : {"", "4", "4 Ahau 8", "14 Ahau", "0 Ahau", "5 Uayeb", "20 Pop",
                          "4 Foo", "x Ahau", "8 Cumku 4 Ahau", "4 Ahau 5 Imix", "1 Pop 2 Uo"}) {
    std::string error;
    EXPECT_FALSE(ParseRoundPattern(bad, error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

TEST(RoundNames, OnlyRoundsWhoseSignAndMonthDayAgreeCanOccur) {
  std::string error;
  EXPECT_TRUE(PatternCanOccur(*ParseRoundPattern("4 Ahau 8 Cumku", error)));
  // Ahau days fall on Haab days 3, 8, 13 and 18 only.
  EXPECT_FALSE(PatternCanOccur(*ParseRoundPattern("4 Ahau 9 Cumku", error)));
  EXPECT_TRUE(PatternMatches(*ParseRoundPattern("4 Ahau 8 Cumku", error), 584282));
}

}  // namespace
}  // namespace quoravel
