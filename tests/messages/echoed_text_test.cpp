#include "messages/echoed_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quoravel {
namespace {

// Whatever is echoed, wherever (the window's refusals, the command line's),
// cannot break the line or turn the message around: escaped first, then cut.
TEST(EchoedText, EscapesWhatWouldBreakOrTurnTheLine) {
  const struct {
    std::string text;
    std::string echoed;
  } cases[] = {
      {"2012-12\n-21", "2012-12\\n-21"},
      {"\xE2\x80\xAE" "12-21", "\\u202e12-21"},  // a right-to-left override
      {"\xE2\x80\x8F\xE2\x81\xA7x", "\\u200f\\u2067x"},  // a mark and an isolate
      {"\x1b[2J", "\\x1b[2J"},
      {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"},  // Hebrew letters stay letters
      {std::string(39, 'a') + "\n\n", std::string(39, 'a') + "\\n\u2026"},  // an escape is never split
  };
  for (const auto& c : cases) EXPECT_EQ(EchoedText(c.text), c.echoed) << c.text;
}

// A whole message is one line of at most 300 bytes, cut between characters.
TEST(MessageLine, IsOneLineOfAtMostThreeHundredBytes) {
  EXPECT_EQ(MessageLine("a short message"), "a short message");
  EXPECT_EQ(MessageLine("two\nlines"), "two\\nlines");
  const std::string exact(300, 'x');
  EXPECT_EQ(MessageLine(exact), exact);
  const std::string longer = MessageLine(exact + "y");
  EXPECT_EQ(longer, std::string(297, 'x') + "\u2026");
  std::string wide;
  for (int i = 0; i < 200; ++i) wide += "\xC3\xA4";  // ä, two bytes each
  const std::string cut = MessageLine(wide);
  EXPECT_LE(cut.size(), 300u);
  EXPECT_EQ(cut.substr(cut.size() - 3), "\u2026");
  EXPECT_EQ((cut.size() - 3) % 2, 0u) << "a character split";
}

}  // namespace
}  // namespace quoravel
