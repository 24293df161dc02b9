#include "calendar/distance_number.h"

#include <gtest/gtest.h>

namespace quoravel {
namespace {

TEST(DistanceNumber, ReadsPlacesLowestLastWithASign) {
  struct Case {
    const char* text;
    std::int64_t days;
  };
  constexpr Case kCases[] = {
      {"+12.9.8", 4508},        {"12.9.8", 4508},       {"-2.4.7", -807},
      {"+5", 5},                {"0.0", 0},             {"1.0.0.0.0", 144000},
      {"-19.19.19.17.19", -2879999}, {"+50.0.0.0.0", 7200000},
      {"+1.0.0.0.0.8", 2880008},     {"\xE2\x88\x92" "1.0.0.0.0.0", -2880000},
      {"1.0.0.0.0.0.0", 57600000},
  };
  for (const Case& c : kCases) {
    DistanceProblem problem;
    EXPECT_EQ(ParseDistanceNumber(c.text, problem), c.days) << c.text;
  }
}

TEST(DistanceNumber, RefusesWhatNoInscriptionWrites) {
  using Range = CountPlaceProblem::Kind;
  struct Case {
    const char* text;
    bool notADistance;
    Range range;
    const char* unit;
  };
  const Case kCases[] = {
      {"+12.18.8", false, Range::OutOfRange, "Uinal"},
      {"+20", false, Range::OutOfRange, "Kin"},
      {"100.0.0.0.0", false, Range::OutOfRange, "Baktun"},
      {"+1.2.3.4.5.6.7.8.9.10", true, {}, ""},
      {"+20.0.0.0.0.0", false, Range::OutOfRange, "Pictun"},
      {"+1.20.0.0.0.0", false, Range::OutOfRange, "Baktun"},
      {"+12..8", true, {}, ""},
      {"", true, {}, ""},
      {"+-5", true, {}, ""},
      {"+1.x", false, Range::NotANumber, "Kin"},
      {"+99999999999999999999.0", false, Range::TooLarge, "Uinal"},
  };
  for (const Case& c : kCases) {
    DistanceProblem problem;
    EXPECT_EQ(ParseDistanceNumber(c.text, problem), std::nullopt) << c.text;
    EXPECT_EQ(problem.notADistance, c.notADistance) << c.text;
    EXPECT_EQ(problem.typed, c.text) << c.text;
    if (c.notADistance) continue;
    EXPECT_EQ(problem.place.kind, c.range) << c.text;
    EXPECT_STREQ(LongCountUnitName(problem.place.place.unit), c.unit) << c.text;
  }
}

TEST(DistanceNumber, WritesTheFewestPlacesAndReadsBackTheSame) {
  struct Case {
    std::int64_t days;
    const char* text;
  };
  constexpr Case kCases[] = {
      {4508, "12.9.8"}, {-807, "-2.4.7"},       {5, "0.5"},
      {0, "0.0"},       {144000, "1.0.0.0.0"}, {7304059, "2.10.14.9.0.19"},
      {-2880008, "-1.0.0.0.0.8"}, {2879999, "19.19.19.17.19"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(DistanceNumberText(c.days), c.text);
    DistanceProblem problem;
    EXPECT_EQ(ParseDistanceNumber(DistanceNumberText(c.days), problem), c.days) << c.text;
  }
}

}  // namespace
}  // namespace quoravel
