#include "calendar/lunar_series.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calendar/civil_date.h"

namespace quoravel {
namespace {

constexpr std::int64_t kDayZero = 584283;

LunarSeries SeriesOn(std::int64_t day, LunarZero zero, std::int64_t base = 0) {
  return LunarSeriesOf(day, MoonAgeOf(day, kDayZero), zero, base);
}

// Over ten thousand days: D/E from conjunction is the Moon's age; A is the
// rounded length of the day's lunation; C runs 1..6 and its head 1..3, one
// step a lunation; each zero comes once a lunation, the first crescent
// after the conjunction and the last visibility before it.
TEST(LunarSeries, EveryGlyphFollowsItsLunation) {
  const std::int64_t first = JulianDayNumberOf({683, 1, 1});
  LunarSeries last = SeriesOn(first - 1, LunarZero::Conjunction);
  for (std::int64_t day = first; day < first + 10000; ++day) {
    const MoonAge moon = MoonAgeOf(day, kDayZero);
    const LunarSeries series = LunarSeriesOf(day, moon, LunarZero::Conjunction, 0);
    ASSERT_EQ(series.days, moon.age) << day;
    ASSERT_EQ(series.a, std::lround(moon.nextNewMoonUt - moon.newMoonUt)) << day;
    ASSERT_EQ(series.lunation, moon.lunation) << day;
    if (series.lunation == last.lunation) {
      ASSERT_EQ(series.c, last.c) << day;
    } else {
      ASSERT_EQ(series.lunation, last.lunation + 1) << day;
      ASSERT_EQ(series.c, last.c % 6 + 1) << day;
      ASSERT_EQ(series.head, last.c == 6 ? last.head % 3 + 1 : last.head) << day;
    }
    // The crescent is first seen after the conjunction of its lunation, the
    // old moon last seen before the conjunction that ends its own.
    const LunarSeries crescent = LunarSeriesOf(day, moon, LunarZero::FirstCrescent, 0);
    if (crescent.lunation == moon.lunation) {
      ASSERT_LT(crescent.days, moon.age) << day;
    } else {
      ASSERT_EQ(crescent.lunation, moon.lunation - 1) << day;
      ASSERT_LE(moon.age, 1) << day;
    }
    const LunarSeries lastSeen = LunarSeriesOf(day, moon, LunarZero::LastVisibility, 0);
    if (lastSeen.lunation == moon.lunation) {
      ASSERT_GT(lastSeen.days, moon.age) << day;
    } else {
      ASSERT_EQ(lastSeen.lunation, moon.lunation + 1) << day;
      ASSERT_LT(static_cast<double>(lastSeen.zeroDay), moon.nextNewMoonUt) << day;
      ASSERT_LE(lastSeen.days, 2) << day;
    }
    last = series;
  }
}

// The new moon of 2000-01-06 18:14 UT: conjunction that evening, the
// crescent first seen on the evening of the 8th (1.2 days old at 24:00 UT
// of the 7th, 2.2 of the 8th), and the old moon last seen on the morning of
// the 4th (2.3 days before it at 12:00 UT; 1.3 on the 5th).
TEST(LunarSeries, TheThreeZerosOfOneNewMoon) {
  const std::int64_t jan6 = JulianDayNumberOf({2000, 1, 6});
  EXPECT_EQ(SeriesOn(jan6 + 1, LunarZero::Conjunction).days, 0);
  EXPECT_EQ(SeriesOn(jan6 + 2, LunarZero::FirstCrescent).zeroDay, jan6 + 2);
  EXPECT_EQ(SeriesOn(jan6 + 2, LunarZero::FirstCrescent).days, 0);
  EXPECT_EQ(SeriesOn(jan6 + 1, LunarZero::FirstCrescent).days, 29);  // still the old one's
  EXPECT_EQ(SeriesOn(jan6, LunarZero::LastVisibility).zeroDay, jan6 - 2);
  EXPECT_EQ(SeriesOn(jan6, LunarZero::LastVisibility).days, 2);
}

// C counts from the base lunation: the base is C 1 under head 1, and
// eighteen lunations later the same again.
TEST(LunarSeries, GlyphCCountsFromItsBase) {
  const std::int64_t day = JulianDayNumberOf({683, 8, 29});
  const std::int64_t lunation = MoonAgeOf(day, kDayZero).lunation;
  const LunarSeries atBase = SeriesOn(day, LunarZero::Conjunction, lunation);
  EXPECT_EQ(atBase.c, 1);
  EXPECT_EQ(atBase.head, 1);
  const LunarSeries before = SeriesOn(day, LunarZero::Conjunction, lunation + 1);
  EXPECT_EQ(before.c, 6);
  EXPECT_EQ(before.head, 3);
  EXPECT_EQ(SeriesOn(day, LunarZero::Conjunction, lunation - 18).c, 1);
  EXPECT_EQ(SeriesOn(day, LunarZero::Conjunction, lunation - 18).head, 1);
  EXPECT_EQ(SeriesOn(day, LunarZero::Conjunction, lunation - 7).c, 2);
  EXPECT_EQ(SeriesOn(day, LunarZero::Conjunction, lunation - 7).head, 2);
}

}  // namespace
}  // namespace quoravel
