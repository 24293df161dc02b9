#include "calendar/typed_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quoravel {
namespace {

TEST(TypedText, QuotedIsTheEchoInQuotesAndTakesBytesThatAreNotUtf8) {
  // Built by appending: GCC 12 warns wrongly about "'" + std::string(...).
  const auto quoted = [](const std::string& inside, bool cut) {
    std::string text("'");
    text.append(inside).append(cut ? "\xE2\x80\xA6'" : "'");
    return text;
  };
  EXPECT_EQ(Quoted("Ahaw"), "'Ahaw'");
  EXPECT_EQ(Quoted(std::string(41, 'a')), quoted(std::string(40, 'a'), true));
  // A file name need not be UTF-8: each such byte counts as a character.
  EXPECT_EQ(Quoted(std::string(45, '\xFF')), quoted(std::string(40, '\xFF'), true));
}

// A message is one line and sends no escape sequence to the terminal,
// whatever was typed.
TEST(TypedText, QuotedWritesControlCharactersAsEscapes) {
  struct Case {
    std::string typed;
    const char* quoted;
  };
  const Case kCases[] = {
      {"2012-12\n-21", "'2012-12\\n-21'"},
      {"a\tb\rc", "'a\\tb\\rc'"},
      {"\x1b[31mred", "'\\x1b[31mred'"},
      {std::string("a\0b", 3), "'a\\x00b'"},
      {"\x7f", "'\\x7f'"},
      {"\xC2\x9B" "2J", "'\\u009b2J'"},  // the C1 control CSI, as UTF-8
      {"K'ank'in \xE2\x80\x99", "'K'ank'in \xE2\x80\x99'"},
  };
  for (const Case& c : kCases) EXPECT_EQ(Quoted(c.typed), c.quoted);
  // Cut at 40 characters before escaping: an escape is never split.
  EXPECT_EQ(Quoted(std::string(39, 'a') + "\n\n"), "'" + std::string(39, 'a') + "\\n\xE2\x80\xA6'");
}

TEST(TypedText, WordsAreWhatBlanksSeparate) {
  const std::vector<std::string_view> words = SplitWords("  4 Ahau\t8  Cumku ");
  EXPECT_EQ(words, (std::vector<std::string_view>{"4", "Ahau", "8", "Cumku"}));
  EXPECT_TRUE(SplitWords(" \t ").empty());
}

}  // namespace
}  // namespace quoravel
