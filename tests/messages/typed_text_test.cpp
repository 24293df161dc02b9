#include "messages/typed_text.h"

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
      // A lone byte a terminal may take as the 8-bit CSI.
      {"\x9b" "2J", "'\\x9b2J'"},
      // Bidirectional override and isolate, zero-width space, line separator,
      // byte order mark, a tag character.
      {"abc\xE2\x80\xAE" "def", "'abc\\u202edef'"},
      {"\xE2\x81\xA6x\xE2\x80\x8By\xE2\x80\xA8z\xEF\xBB\xBF", "'\\u2066x\\u200by\\u2028z\\ufeff'"},
      {"\xF3\xA0\x80\x81", "'\\U000e0001'"},
      // Not UTF-8: an overlong form, a surrogate, a cut sequence; each byte
      // is a character of its own and only the C1 ones are escaped.
      {"\xC0\x80", "'\xC0\\x80'"},
      {"\xED\xA0\x80", "'\xED\xA0\\x80'"},
      {"\xE2\x80", "'\xE2\\x80'"},
  };
  for (const Case& c : kCases) EXPECT_EQ(Quoted(c.typed), c.quoted);
  // Cut at 40 characters before escaping: an escape is never split.
  EXPECT_EQ(Quoted(std::string(39, 'a') + "\n\n"), "'" + std::string(39, 'a') + "\\n\xE2\x80\xA6'");
}

// A long argument is cut by characters and by bytes, whatever it holds.
TEST(TypedText, QuotedStaysShortWhateverTheBytes) {
  const std::string continuation(100000, '\x80');
  const std::string echoed = Quoted(continuation);
  EXPECT_LE(echoed.size(), 202u);
  EXPECT_EQ(echoed.substr(0, 9), "'\\x80\\x80");
  EXPECT_EQ(echoed.substr(echoed.size() - 4), "\xE2\x80\xA6'");
  std::string overrides;
  for (int i = 0; i < 40; ++i) overrides += "\xE2\x80\xAE";
  const std::string quoted = Quoted(overrides);
  EXPECT_LE(quoted.size(), 202u);
  EXPECT_EQ(quoted.size(), 2 + 32 * 6 + 3u) << "cut between escapes, not inside one";
  // Forty characters of four bytes fit whole.
  std::string wide;
  for (int i = 0; i < 40; ++i) wide += "\xF0\x9F\x98\x80";
  EXPECT_EQ(Quoted(wide), "'" + wide + "'");
}

TEST(TypedText, EscapedTextEscapesWithoutCutting) {
  const std::string name = std::string(300, 'a') + "\x1b\xE2\x80\xAE.png";
  EXPECT_EQ(EscapedText(name), std::string(300, 'a') + "\\x1b\\u202e.png");
}

TEST(TypedText, WordsAreWhatBlanksSeparate) {
  const std::vector<std::string_view> words = SplitWords("  4 Ahau\t8  Cumku ");
  EXPECT_EQ(words, (std::vector<std::string_view>{"4", "Ahau", "8", "Cumku"}));
  EXPECT_TRUE(SplitWords(" \t ").empty());
}

}  // namespace
}  // namespace quoravel
