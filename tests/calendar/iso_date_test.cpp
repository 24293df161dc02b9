#include "calendar/iso_date.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace quoravel {
namespace {

constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max();

TEST(IsoDate, ReadsTheFieldsOfEveryTextOfTheShape) {
  struct Case {
    const char* text;
    std::int64_t year, month, day;
    bool canonical;
  };
  constexpr Case kCases[] = {
      {"2012-12-21", 2012, 12, 21, true},
      {"0001-01-01", 1, 1, 1, true},
      {"0000-02-29", 0, 2, 29, true},
      {"-3113-08-11", -3113, 8, 11, true},
      {"2023-1-1", 2023, 1, 1, false},
      {"12-01-01", 12, 1, 1, false},
      {"02012-12-21", 2012, 12, 21, false},
      {"2023-02-30", 2023, 2, 30, true},
      {"10000-01-01", 10000, 1, 1, false},
      {"4294967297-01-01", 4294967297, 1, 1, false},
      {"99999999999999999999999-01-01", kHuge, 1, 1, false},
      {"-99999999999999999999999-01-01", -kHuge, 1, 1, false},
      {"2023-99999999999999999999999-01", 2023, kHuge, 1, false},
  };
  for (const Case& c : kCases) {
    const auto fields = ReadIsoDate(c.text);
    ASSERT_TRUE(fields) << c.text;
    EXPECT_EQ(fields->year, c.year) << c.text;
    EXPECT_EQ(fields->month, c.month) << c.text;
    EXPECT_EQ(fields->day, c.day) << c.text;
    EXPECT_EQ(fields->canonical, c.canonical) << c.text;
  }
  for (const char* bad : {"", "2023/01/01", "20230101", "2023-01", "2023-01-01x", "2023-01-01-",
                          "--2023-01-01", "+2023-01-01", "2023--01-01", " 2023-01-01", "x-1-1"}) {
    EXPECT_FALSE(ReadIsoDate(bad)) << bad;
  }
}

TEST(IsoDate, WritesAtLeastFourYearDigitsAndASignBeforeYearZero) {
  struct Case {
    std::int32_t year;
    unsigned month, day;
    const char* text;
  };
  constexpr Case kCases[] = {
      {2012, 12, 21, "2012-12-21"}, {7, 3, 9, "0007-03-09"},       {0, 1, 1, "0000-01-01"},
      {-1, 12, 31, "-0001-12-31"},  {-3113, 8, 11, "-3113-08-11"}, {9999, 12, 31, "9999-12-31"},
      {-9999, 1, 1, "-9999-01-01"}, {-10000, 10, 17, "-10000-10-17"},
      {10000, 3, 2, "10000-03-02"},
  };
  for (const Case& c : kCases) {
    char text[kIsoDateMaxLength] = {};
    const int length = FormatIsoDate(c.year, c.month, c.day, text);
    EXPECT_EQ(std::string(text, static_cast<std::size_t>(length)), c.text);
    const auto back = ReadIsoDate(c.text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->year, c.year);
  }
}

}  // namespace
}  // namespace quoravel
