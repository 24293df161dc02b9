#include "calendar/typed_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quoravel {
namespace {

TEST(QuotedText, CutsAfterFortyCharactersWithoutSplittingOne) {
  // The expected texts are built by appending: GCC 12 warns wrongly about
  // "'" + std::string(...).
  const auto quoted = [](const std::string& inside, bool cut) {
    std::string text("'");
    text.append(inside).append(cut ? "\xE2\x80\xA6'" : "'");
    return text;
  };
  const std::string forty(40, 'a');
  EXPECT_EQ(Quoted("Ahaw"), "'Ahaw'");
  EXPECT_EQ(Quoted(forty), quoted(forty, false));
  EXPECT_EQ(Quoted(forty + "b"), quoted(forty, true));
  // Forty two-byte characters (é) stay whole; the forty-first is cut.
  std::string accents;
  for (int i = 0; i < 41; ++i) accents += "\xC3\xA9";
  EXPECT_EQ(Quoted(accents), quoted(accents.substr(0, 80), true));
  EXPECT_EQ(Quoted(std::string(45, '\xFF')), quoted(std::string(40, '\xFF'), true));
}

}  // namespace
}  // namespace quoravel
