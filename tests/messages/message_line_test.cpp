#include "messages/message_line.h"

#include <gtest/gtest.h>

namespace quoravel {
namespace {

TEST(MessageLine, OneLineOfAtMostThreeHundredBytesCutAtACharacter) {
  EXPECT_EQ(MessageLine("short"), "short");
  EXPECT_EQ(MessageLine("two\nlines"), "two lines");
  EXPECT_EQ(MessageLine(std::string(300, 'a')), std::string(300, 'a'));
  EXPECT_EQ(MessageLine(std::string(301, 'a')), std::string(297, 'a') + "\u2026");
  // A three-byte character is never split, however the cut falls.
  for (std::size_t lead = 290; lead < 300; ++lead) {
    std::string text(lead, 'a');
    for (int i = 0; i < 10; ++i) text += "\u20ac";
    const std::string line = MessageLine(text);
    EXPECT_LE(line.size(), 300u) << lead;
    EXPECT_TRUE(line.ends_with("\u2026")) << lead;
    EXPECT_EQ((line.size() - lead - 3) % 3, 0u) << lead;
  }
}

}  // namespace
}  // namespace quoravel
