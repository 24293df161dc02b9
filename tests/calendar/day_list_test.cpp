#include "calendar/day_list.h"

#include <gtest/gtest.h>

#include "calendar/correlation.h"

namespace quoravel {
namespace {

// Each line's day and name: a name after the last comma, unless the whole
// line reads as a day (a written date may end in a comma); blank lines
// skipped but counted.
TEST(DayList, SplitsEachLineIntoItsDayAndName) {
  Reckoning reckoning;
  reckoning.correlation = kGmtCorrelation;
  const std::string text =
      "2011-05-14, Lena\n"
      "  \n"
      "9.9.2.4.8 5 Lamat 1 Mol\t\r\n"
      "2012-12-21,\n"
      "jdn:2000000 , Tom, junior\n"
      "no day, Ghost\n"
      "last line without end";
  const ShortDateForm dayMonthYear{ShortDateForm::Order::DayMonthYear, '.'};
  const std::vector<DayListLine> lines = DayListLinesOf(text, reckoning, dayMonthYear);
  const DayListLine expected[] = {
      {1, "2011-05-14", "Lena"},
      {3, "9.9.2.4.8 5 Lamat 1 Mol", ""},
      {4, "2012-12-21,", ""},
      {5, "jdn:2000000 , Tom", "junior"},
      {6, "no day", "Ghost"},
      {7, "last line without end", ""},
  };
  ASSERT_EQ(lines.size(), std::size(expected));
  for (std::size_t k = 0; k < lines.size(); ++k) {
    EXPECT_EQ(lines[k].number, expected[k].number) << k;
    EXPECT_EQ(lines[k].day, expected[k].day) << k;
    EXPECT_EQ(lines[k].name, expected[k].name) << k;
  }
  EXPECT_TRUE(DayListLinesOf("", reckoning).empty());
}

}  // namespace
}  // namespace quoravel
