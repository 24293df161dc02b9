#include "messages/message_line.h"

#include <gtest/gtest.h>

namespace quoravel {
namespace {

TEST(MessageLine, OneLineOfAtMostThreeHundredBytesCutAtACharacter) {
  EXPECT_EQ(MessageLine("short"), "short");
  EXPECT_EQ(MessageLine("two\nlines"), "two lines");
  EXPECT_EQ(MessageLine(std::string(300, 'a')), std::string(300, 'a'));
  EXPECT_EQ(MessageLine(std::string(301, 'a')), std::string(297, 'a') + "\u2026");
  // A three-byte character is never split, however the cut falls: what
  // stands before the ellipsis is the text's beginning, ending between two
  // characters.
  for (std::size_t lead = 290; lead < 300; ++lead) {
    std::string text(lead, 'a');
    for (int i = 0; i < 10; ++i) text += "\u20ac";
    const std::string line = MessageLine(text);
    ASSERT_LE(line.size(), 300u) << lead;
    ASSERT_TRUE(line.ends_with("\u2026")) << lead;
    const std::string body = line.substr(0, line.size() - 3);
    EXPECT_EQ(text.compare(0, body.size(), body), 0) << lead;
    EXPECT_TRUE(body.size() <= lead || (body.size() - lead) % 3 == 0) << lead;
  }
}

}  // namespace
}  // namespace quoravel
