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
  };
  for (const Case& c : kCases) {
    std::string error;
    EXPECT_EQ(ParseDistanceNumber(c.text, error), c.days) << c.text << ": " << error;
  }
}

TEST(DistanceNumber, RefusesWhatNoInscriptionWrites) {
  struct Case {
    const char* text;
    const char* error;
  };
  constexpr Case kCases[] = {
      {"+12.18.8", "Uinal runs from 0 to 17, not '18'"},
      {"+20", "Kin runs from 0 to 19, not '20'"},
      {"100.0.0.0.0", "Baktun runs from 0 to 99, not '100'"},
      {"+1.2.3.4.5.6", "'+1.2.3.4.5.6' is not a distance number such as +12.9.8 or -2.4.7 "
                       "(lowest place last, up to five places)"},
      {"+12..8", "'+12..8' is not a distance number such as +12.9.8 or -2.4.7 (lowest place "
                 "last, up to five places)"},
      {"", "'' is not a distance number such as +12.9.8 or -2.4.7 (lowest place last, up to "
           "five places)"},
      {"+-5", "'+-5' is not a distance number such as +12.9.8 or -2.4.7 (lowest place last, "
              "up to five places)"},
      {"+1.x", "'x' is not a number"},
      {"+99999999999999999999.0", "Uinal runs from 0 to 17; '99999999999999999999' is too large"},
  };
  for (const Case& c : kCases) {
    std::string error;
    EXPECT_EQ(ParseDistanceNumber(c.text, error), std::nullopt) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(DistanceNumber, WritesTheFewestPlacesAndReadsBackTheSame) {
  struct Case {
    std::int64_t days;
    const char* text;
  };
  constexpr Case kCases[] = {
      {4508, "12.9.8"}, {-807, "-2.4.7"},       {5, "0.5"},
      {0, "0.0"},       {144000, "1.0.0.0.0"}, {7304059, "50.14.9.0.19"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(DistanceNumberText(c.days), c.text);
    std::string error;
    EXPECT_EQ(ParseDistanceNumber(DistanceNumberText(c.days), error), c.days) << c.text;
  }
}

}  // namespace
}  // namespace quoravel
