/*
 * Checks how a list becomes one English phrase: commas between items and a chosen word before the
 * last one.
 */
#include "messages/list_text.h"

#include <gtest/gtest.h>

namespace quoravel {
namespace {

// Without a second argument, the last two items are joined by "and".
TEST(JoinedList, JoinsTheLastTwoWithItsOwnWord) {
  EXPECT_EQ(JoinedList({}), "");
  EXPECT_EQ(JoinedList({"a"}), "a");
  EXPECT_EQ(JoinedList({"a", "b"}), "a and b");
  EXPECT_EQ(JoinedList({"3", "8", "13", "18"}, " or "), "3, 8, 13 or 18");
  EXPECT_EQ(JoinedList({"gmt", "spinden", "bowditch"}, ", "), "gmt, spinden, bowditch");
}

}  // namespace
}  // namespace quoravel
