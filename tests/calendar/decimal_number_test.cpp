#include "calendar/decimal_number.h"

#include <gtest/gtest.h>

#include <limits>

namespace quoravel {
namespace {

constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max();

TEST(DecimalNumber, TakesOnlyDigitsWithAnOptionalMinus) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> value;
  };
  const Case kCases[] = {
      {"0", 0},
      {"42", 42},
      {"-5", -5},
      {"007", 7},
      {"584283", 584283},
      {"9223372036854775807", kHuge},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+5", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"0x10", std::nullopt},
      {"1e3", std::nullopt},
      {"1.0", std::nullopt},
      {"9223372036854775808", std::nullopt},
      {"--5", std::nullopt},
  };
  for (const Case& c : kCases) EXPECT_EQ(ParseDecimal(c.text), c.value) << '"' << c.text << '"';
}

// Digits that do not fit 64 bits are a number too large, not no number.
TEST(DecimalNumber, TellsANumberTooLargeFromNoNumber) {
  struct Case {
    const char* text;
    NumberProblem problem;
  };
  const Case kCases[] = {
      {"9223372036854775807", NumberProblem::None},
      {"9223372036854775808", NumberProblem::TooLarge},
      {"-99999999999999999999", NumberProblem::TooLarge},
      {"99999999999999999999x", NumberProblem::NotANumber},
      {"x", NumberProblem::NotANumber},
  };
  for (const Case& c : kCases) {
    std::int64_t value = 0;
    EXPECT_EQ(ReadWholeNumber(c.text, value), c.problem) << c.text;
  }
}

}  // namespace
}  // namespace quoravel
