#include "calendar/entry_conversion.h"

#include <gtest/gtest.h>

namespace quoravel {
namespace {

struct Accepted {
  const char* text;
  std::int32_t value;
};

constexpr Accepted kAccepted[] = {
    {"0", 0},           {"21", 21},         {"  12", 12},           {"+7", 7},
    {"-1", -1},         {"007", 7},         {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN},
    {"$1F", 31},        {"x10", 16},        {"X10", 16},            {"0x7e3", 2019},
    {"0XfF", 255},      {"$FFFFFFFF", -1},  {"$80000000", INT32_MIN}, {"   $a", 10},
};

constexpr const char* kRefused[] = {
    "",          " ",          "abc",         "12a",      "1.5",       "12 ",      "+",
    "-",         "$",          "0x",          "x",        "2147483648", "-2147483649",
    "$123456789", "-$1",       "+0x1",        "1 2",      "\t5",        "99999999999999999999",
};

TEST(EntryConversion, AcceptsDecimalAndHexadecimalWholeNumbers) {
  for (const auto& c : kAccepted) {
    EXPECT_EQ(ParseEntryInteger(c.text, EntryField::Day), c.value) << '"' << c.text << '"';
  }
}

TEST(EntryConversion, RefusesEverythingElseWithTheEntryInTheMessage) {
  for (const char* text : kRefused) {
    EXPECT_FALSE(TryParseEntryInteger(text).has_value()) << '"' << text << '"';
  }
  try {
    ParseEntryInteger("abc", EntryField::Month);
    FAIL() << "accepted abc";
  } catch (const EntryError& e) {
    EXPECT_STREQ(e.what(), "'abc' is not a valid integer value");
    EXPECT_EQ(e.problem(), EntryProblem::NotAWholeNumber);
    EXPECT_EQ(e.field(), EntryField::Month);
    EXPECT_EQ(e.echoed(), "abc");
  }
  try {
    ParseEntryInteger("", EntryField::Day);
    FAIL() << "accepted the empty entry";
  } catch (const EntryError& e) {
    EXPECT_STREQ(e.what(), "'' is not a valid integer value");
  }
}

}  // namespace
}  // namespace quoravel

namespace quoravel {
namespace {

TEST(EchoedText, LongTextsAreCutToFortyCharactersWithAnEllipsis) {
  const std::string forty(40, '7');
  const struct {
    std::string text, echoed;
  } cases[] = {
      {"", ""},
      {forty, forty},
      {forty + "8", forty + "\u2026"},
      {std::string(10000, 'x'), std::string(40, 'x') + "\u2026"},
      // Characters, not bytes: 39 letters and a three-byte sign fit whole.
      {std::string(39, 'a') + "\u20ac" + "b", std::string(39, 'a') + "\u20ac\u2026"},
  };
  for (const auto& c : cases) EXPECT_EQ(EchoedText(c.text), c.echoed) << c.text.size();
}

TEST(EchoedText, AnEntryThatIsNoNumberIsEchoedShort) {
  const std::string pasted(10000, '9');
  try {
    ParseEntryInteger(pasted + "x", EntryField::Year);
    ADD_FAILURE() << "accepted";
  } catch (const EntryError& e) {
    EXPECT_EQ(std::string(e.what()), "'" + std::string(40, '9') + "\u2026' is not a valid integer value");
    EXPECT_EQ(e.echoed(), std::string(40, '9') + "\u2026");
  }
}

}  // namespace
}  // namespace quoravel
