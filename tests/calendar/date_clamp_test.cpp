#include "calendar/date_clamp.h"

#include <gtest/gtest.h>

namespace quoravel {
namespace {

struct ClampCase {
  int day, month, year;             // as typed
  int wantDay, wantMonth, wantYear;
};

constexpr ClampCase kCases[] = {
    {31, 4, 2023, 30, 4, 2023},   {45, 1, 2023, 31, 1, 2023},   {30, 2, 2024, 29, 2, 2024},
    {29, 2, 2023, 28, 2, 2023},   {29, 2, 1900, 28, 2, 1900},   {29, 2, 2000, 29, 2, 2000},
    {31, 2, 0, 28, 2, 1},         {15, 13, 2023, 15, 12, 2023}, {15, 0, 2023, 15, 1, 2023},
    {0, 5, 2023, 1, 5, 2023},     {31, 0, 2023, 31, 1, 2023},   {31, 13, 2023, 31, 12, 2023},
    {-1, 1, 2023, 31, 1, 2023},   {10, -1, 2023, 10, 12, 2023}, {1, 1, 65536, 1, 1, 1},
    {1, 1, 10000, 1, 1, 10000},   {70000, 6, 2023, 30, 6, 2023},
};

TEST(ClampDate, TypedValuesReducedToSixteenBits) {
  for (const auto& c : kCases) {
    // The entry handler stores the low 16 bits of each typed number.
    auto day = static_cast<std::uint16_t>(c.day);
    auto month = static_cast<std::uint16_t>(c.month);
    auto year = static_cast<std::uint16_t>(c.year);
    ClampDate(day, month, year);
    EXPECT_EQ(day, c.wantDay) << c.day << "/" << c.month << "/" << c.year;
    EXPECT_EQ(month, c.wantMonth) << c.day << "/" << c.month << "/" << c.year;
    EXPECT_EQ(year, c.wantYear) << c.day << "/" << c.month << "/" << c.year;
  }
}

}  // namespace
}  // namespace quoravel
