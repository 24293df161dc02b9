#include "calendar/round_pattern.h"

#include <gtest/gtest.h>

namespace quoravel {
namespace {

TEST(RoundPattern, ParsesFullAndPartialRoundsInEitherSpelling) {
  struct Case {
    const char* text;
    std::optional<Tzolkin> tzolkin;
    std::optional<Haab> haab;
  };
  const Case kCases[] = {
      {"4 ahau  8 CUMKU", Tzolkin{4, 19}, Haab{8, 17}},
      {"4 Ajaw 8 Kumk'u", Tzolkin{4, 19}, Haab{8, 17}},
      {"4 Ajaw 8 Kumku", Tzolkin{4, 19}, Haab{8, 17}},
      {"13 Imix", Tzolkin{13, 0}, std::nullopt},
      {"4 Uayeb", std::nullopt, Haab{4, 18}},
      {"0 K'ank'in", std::nullopt, Haab{0, 13}},
  };
  for (const Case& c : kCases) {
    std::string error;
    const auto pattern = ParseRoundPattern(c.text, Spelling::Colonial, error);
    ASSERT_TRUE(pattern) << c.text << ": " << error;
    EXPECT_EQ(pattern->tzolkin, c.tzolkin) << c.text;
    EXPECT_EQ(pattern->haab, c.haab) << c.text;
  }
}

TEST(RoundPattern, RefusesMalformedPatternsWithAMessageThatSaysWhy) {
  struct Case {
    const char* text;
    Spelling spelling;
    const char* error;
  };
  const Case kCases[] = {
      {"", Spelling::Colonial, ""},
      {"4", Spelling::Colonial, ""},
      {"4 Ahau 8", Spelling::Colonial, ""},
      {"14 Ahau", Spelling::Colonial, "Tzolkin numbers run from 1 to 13, not 14"},
      {"0 Ahau", Spelling::Colonial, "Tzolkin numbers run from 1 to 13, not 0"},
      {"5 Uayeb", Spelling::Colonial, "days of Uayeb run from 0 to 4, not 5"},
      {"5 Uayeb", Spelling::Modern, "days of Wayeb run from 0 to 4, not 5"},
      {"20 Pop", Spelling::Colonial, "days of Pop run from 0 to 19, not 20"},
      {"x Ahau", Spelling::Colonial, "'x' is not a number"},
      {"+4 Ahau", Spelling::Colonial, "'+4' is not a number"},
      {"8 Cumku 4 Ahau", Spelling::Colonial, "the Tzolkin date must come first, and only once"},
      {"4 Ahau 5 Imix", Spelling::Colonial, "the Tzolkin date must come first, and only once"},
      {"1 Pop 2 Uo", Spelling::Colonial, "the Tzolkin date must come first, and only once"},
      {"4 Ahaw", Spelling::Colonial, "unknown day sign 'Ahaw'; did you mean Ahau?"},
      {"4 Ahaw", Spelling::Modern, "unknown day sign 'Ahaw'; did you mean Ajaw?"},
      {"8 Cumkuu", Spelling::Colonial, "unknown month 'Cumkuu'; did you mean Cumku?"},
      {"4 Ahaw 8 Cumku", Spelling::Colonial, "unknown day sign 'Ahaw'; did you mean Ahau?"},
      {"4 Ahau 8 Kumkuu", Spelling::Modern, "unknown month 'Kumkuu'; did you mean Kumk'u?"},
  };
  for (const Case& c : kCases) {
    std::string error;
    EXPECT_FALSE(ParseRoundPattern(c.text, c.spelling, error)) << c.text;
    EXPECT_FALSE(error.empty()) << c.text;
    if (*c.error) {
      EXPECT_EQ(error, c.error) << c.text;
    }
  }
}

TEST(RoundPattern, OnlyRoundsWhoseSignAndMonthDayAgreeCanOccur) {
  std::string error;
  EXPECT_TRUE(PatternCanOccur(*ParseRoundPattern("4 Ahau 8 Cumku", Spelling::Colonial, error)));
  // Ahau days fall on Haab days 3, 8, 13 and 18 only.
  EXPECT_FALSE(PatternCanOccur(*ParseRoundPattern("4 Ahau 9 Cumku", Spelling::Colonial, error)));
  const RoundPattern creation = *ParseRoundPattern("4 Ahau 8 Cumku", Spelling::Colonial, error);
  EXPECT_TRUE(PatternMatches(creation, MayaDateOf(0)));
  EXPECT_FALSE(PatternMatches(creation, MayaDateOf(1)));
  EXPECT_TRUE(PatternMatches(creation, MayaDateOf(18980)));
}

}  // namespace
}  // namespace quoravel
