#include "calendar/lunar_series.h"

#include <cmath>

#include "calendar/floor_division.h"

namespace quoravel {

namespace {

// The day of the first evening after the new moon at which the crescent is
// seen: the evening of day J is the Julian date J + 0.5.
std::int64_t FirstCrescentDay(double newMoonUt) {
  return static_cast<std::int64_t>(std::ceil(newMoonUt + kCrescentAgeDays - 0.5));
}

// The day of the last morning before the new moon at which the old moon is
// seen: the morning of day J is the Julian date J.
std::int64_t LastVisibilityDay(double newMoonUt) {
  return static_cast<std::int64_t>(std::floor(newMoonUt - kCrescentAgeDays));
}

}  // namespace

LunarSeries LunarSeriesOf(std::int64_t julianDayNumber, const MoonAge& moon, LunarZero zero,
                          std::int64_t baseLunation) {
  LunarSeries series;
  series.zero = zero;
  std::int64_t lunation = moon.lunation;
  switch (zero) {
    case LunarZero::Conjunction:
      series.zeroDay = julianDayNumber - moon.age;
      break;
    case LunarZero::FirstCrescent:
      series.zeroDay = FirstCrescentDay(moon.newMoonUt);
      if (julianDayNumber < series.zeroDay) {
        series.zeroDay = FirstCrescentDay(NewMoonUniversal(moon.index - 1));
        --lunation;
      }
      break;
    case LunarZero::LastVisibility:
      series.zeroDay = LastVisibilityDay(moon.newMoonUt);
      if (const std::int64_t next = LastVisibilityDay(moon.nextNewMoonUt);
          julianDayNumber >= next) {
        series.zeroDay = next;
        ++lunation;
      }
      break;
  }
  series.days = static_cast<std::int32_t>(julianDayNumber - series.zeroDay);
  series.lunation = lunation - baseLunation;
  series.c = static_cast<std::int32_t>(FloorMod(series.lunation, 6)) + 1;
  series.head = static_cast<std::int32_t>(FloorMod(FloorDiv(series.lunation, 6), 3)) + 1;
  // The length rounded: a lunation lasts between 29.2 and 29.9 days.
  series.a = moon.nextNewMoonUt - moon.newMoonUt >= 29.5 ? 30 : 29;
  return series;
}

}  // namespace quoravel
