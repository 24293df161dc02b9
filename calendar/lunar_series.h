#pragma once
// The Lunar Series of the inscriptions, as a model of the Moon of moon.h.
// Glyphs D and E count the days since the Moon's zero (D the days, E twenty
// more); where the scribes set that zero is debated: at conjunction, at the
// first visible crescent, or at the last sight of the old moon. Glyph C
// counts the lunations in groups of six, each group under one of three
// heads in turn; X goes with C's place; A gives the lunation's length, 29
// or 30 days.
//
// What is modelled here, and not read from the stones: the new crescent is
// first seen on the first evening (18:00 in the Maya area, 24:00 UT) when
// the Moon is kCrescentAgeDays old, the old moon last seen on the last
// morning (06:00, 12:00 UT) when it is kCrescentAgeDays short of the next
// conjunction; A is the astronomical lunation's length, rounded; C and its
// head are counted without a break from a base lunation, the first of a
// group under the first head.
#include <cstdint>

#include "calendar/moon.h"

namespace quoravel {

enum class LunarZero { Conjunction, FirstCrescent, LastVisibility };

// The Moon's age at which the crescent is taken to be first or last seen.
// The real age varies with the season, the latitude and the sky, from under
// one day to over two.
inline constexpr double kCrescentAgeDays = 1.5;

struct LunarSeries {
  LunarZero zero = LunarZero::Conjunction;
  std::int32_t days = 0;      // D/E: whole days since the zero
  std::int64_t zeroDay = 0;   // the Julian day number of the zero's day
  std::int64_t lunation = 0;  // lunations since the base's, negative before it
  std::int32_t c = 1;         // 1..6, C's place in its group
  std::int32_t head = 1;      // 1..3, the group's head
  std::int32_t a = 29;        // 29 or 30
  friend bool operator==(const LunarSeries&, const LunarSeries&) = default;
};

// The Lunar Series of the day of `julianDayNumber`, whose Moon (MoonAgeOf)
// is `moon`, with its lunations counted from `baseLunation`, a lunation as
// MoonAge numbers them.
LunarSeries LunarSeriesOf(std::int64_t julianDayNumber, const MoonAge& moon, LunarZero zero,
                          std::int64_t baseLunation);

}  // namespace quoravel
