/*
 * Checks that dates always carry a four-digit year: a two-digit year field in a format string is
 * widened, while quoted literal text such as 'yy' stays as typed, and short dates in US and German
 * locales show the whole year.
 */
#include "picture/date_text.h"

#include <gtest/gtest.h>

namespace quoravel {
namespace {

TEST(DateText, YearFieldsWidenToFourDigits) {
  const struct {
    const char* format;
    const char* widened;
  } cases[] = {
      {"M/d/yy", "M/d/yyyy"},          {"dd.MM.yy", "dd.MM.yyyy"},
      {"dd.MM.yyyy", "dd.MM.yyyy"},    {"yy-MM-dd", "yyyy-MM-dd"},
      {"d 'yy' MMM yy", "d 'yy' MMM yyyy"},
  };
  for (const auto& c : cases) EXPECT_EQ(WithFourDigitYear(c.format), c.widened) << c.format;
}

// Year 5 comes out zero-padded as 0005 and 9999 stays whole, so the year always fills four digits.
TEST(DateText, ShortDateAlwaysShowsTheWholeYear) {
  const struct {
    QLocale locale;
    int y, m, d;
    const char* text;
  } cases[] = {
      {QLocale(QLocale::English, QLocale::UnitedStates), 2012, 12, 21, "12/21/2012"},
      {QLocale(QLocale::German, QLocale::Germany), 2012, 12, 21, "21.12.2012"},
      {QLocale(QLocale::German, QLocale::Germany), 5, 1, 2, "02.01.0005"},
      {QLocale(QLocale::German, QLocale::Germany), 9999, 12, 31, "31.12.9999"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShortDateText(c.y, c.m, c.d, c.locale), c.text);
}

}  // namespace
}  // namespace quoravel
