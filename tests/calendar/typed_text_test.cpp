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

TEST(TypedText, WordsAreWhatBlanksSeparate) {
  const std::vector<std::string_view> words = SplitWords("  4 Ahau\t8  Cumku ");
  EXPECT_EQ(words, (std::vector<std::string_view>{"4", "Ahau", "8", "Cumku"}));
  EXPECT_TRUE(SplitWords(" \t ").empty());
}

}  // namespace
}  // namespace quoravel
