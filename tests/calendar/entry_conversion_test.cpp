#include "calendar/entry_conversion.h"

#include <gtest/gtest.h>

namespace quoravel {
namespace {

struct Accepted {
  const char* text;
  std::uint16_t value;
};

// One rule for every whole number: its low 16 bits, however many digits.
constexpr Accepted kAccepted[] = {
    {"0", 0},           {"21", 21},        {"  12", 12},      {"+7", 7},
    {"-1", 65535},      {"007", 7},        {"65536", 0},      {"70000", 4464},
    {"2147483647", 65535}, {"-2147483648", 0}, {"4294969296", 2000}, {"-2147481648", 2000},
    {"99999999999999999999", 65535},
    {"-0", 0},          {"$1F", 31},       {"x10", 16},       {"X10", 16},
    {"0x7e3", 2019},    {"0XfF", 255},     {"$FFFFFFFF", 65535}, {"$80000000", 0},
    {"   $a", 10},      {"$123456789", 0x6789},
};

constexpr const char* kRefused[] = {
    "",   " ",   "abc", "12a", "1.5", "12 ", "+",   "-", "$",
    "0x", "x",   "-$1", "+0x1", "1 2", "\t5", "$G",  "0x-1",
};

TEST(EntryConversion, EveryWholeNumberKeepsItsLowSixteenBits) {
  for (const auto& c : kAccepted) {
    EXPECT_EQ(ReadEntryNumber(c.text, EntryField::Day), c.value) << '"' << c.text << '"';
  }
}

TEST(EntryConversion, RefusesEverythingElseNamingTheFieldAndItsText) {
  for (const char* text : kRefused) {
    EXPECT_FALSE(TryReadEntryNumber(text).has_value()) << '"' << text << '"';
  }
  try {
    ReadEntryNumber("abc", EntryField::Month);
    FAIL() << "accepted abc";
  } catch (const EntryError& e) {
    EXPECT_EQ(e.problem(), EntryProblem::NotAWholeNumber);
    EXPECT_EQ(e.field(), EntryField::Month);
    EXPECT_EQ(e.echoed(), "abc");
    EXPECT_EQ(e.used(), std::nullopt);
  }
}

}  // namespace
}  // namespace quoravel
