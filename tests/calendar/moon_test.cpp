// The true new moons and the Moon's age against published values.
#include "calendar/moon.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calendar/civil_date.h"

namespace quoravel {
namespace {

// A Julian date in UT of a Gregorian date and time.
double JulianDate(CivilDate date, int hour, int minute) {
  return static_cast<double>(JulianDayNumberOf(date)) - 0.5 + (hour * 60 + minute) / 1440.0;
}

// Meeus' worked example 49.a: the new moon of 1977 February, k = -283, at
// JDE 2443192.65118 (1977-02-18 3h37m40s TT).
TEST(Moon, TheWorkedExampleOfTheAlgorithm) {
  EXPECT_NEAR(NewMoonTerrestrial(-283), 2443192.65118, 0.00001);
}

// Delta T at the points the polynomials were fitted to (seconds); from
// 2005 on the canon extrapolates (it gives 71.6 s for 2020, where 69.4 s
// was observed).
TEST(Moon, DeltaTFollowsTheCanon) {
  struct Case {
    double year, seconds, tolerance;
  };
  constexpr Case kCases[] = {
      {-1000, 25400, 150}, {0, 10580, 50}, {1000, 1570, 20}, {1600, 120, 2}, {1900, -2.8, 0.5},
      {1950, 29.1, 0.5},   {2000, 63.9, 0.5}, {2020, 71.6, 0.1},
  };
  for (const Case& c : kCases) EXPECT_NEAR(DeltaTSeconds(c.year), c.seconds, c.tolerance) << c.year;
}

// New moons of several centuries, as published (UT): the last new moon
// before each instant is within two hours of them.
TEST(Moon, NewMoonsAgreeWithPublishedTimes) {
  struct Case {
    CivilDate date;
    int hour, minute;
  };
  constexpr Case kNewMoons[] = {
      {{1715, 5, 3}, 9, 30},    // Halley's total eclipse over England
      {{1919, 5, 29}, 13, 10},  // the eclipse of Eddington's expedition
      {{1977, 2, 18}, 3, 37},   // Meeus' example
      {{1999, 8, 11}, 11, 8},   // the total eclipse over Europe
      {{2000, 1, 6}, 18, 14},
      {{2017, 8, 21}, 18, 30},  // the total eclipse over North America
      {{2024, 4, 8}, 18, 21},
  };
  for (const Case& c : kNewMoons) {
    const double published = JulianDate(c.date, c.hour, c.minute);
    // From a day after the new moon, the last one before is that one.
    const double found = NewMoonUniversal(LastNewMoonBefore(published + 1.0));
    EXPECT_NEAR(found, published, 2.0 / 24) << c.date.year << "-" << c.date.month;
  }
}

// A solar eclipse falls at a new moon: for eclipses of antiquity and the
// Middle Ages, dated in the Julian calendar, the new moon falls on the
// eclipse's day (UT), Delta T of hours included.
TEST(Moon, AncientEclipsesFallOnTheirNewMoons) {
  constexpr CivilDate kEclipses[] = {
      {-584, 5, 28},  // foretold by Thales
      {-135, 4, 15},  // seen at Babylon
      {29, 11, 24},
      {1133, 8, 2},   // over England as Henry I left it for the last time
  };
  for (const CivilDate& eclipse : kEclipses) {
    const std::int64_t day = JulianDayNumberOf(eclipse, CivilCalendar::Julian);
    const double newMoon = NewMoonUniversal(LastNewMoonBefore(static_cast<double>(day) + 0.5));
    EXPECT_EQ(static_cast<std::int64_t>(std::floor(newMoon + 0.5)), day) << eclipse.year;
  }
}

// The age is the whole days from the new moon to 18:00 UT of the day; the
// lunations are counted from day zero's and go up by one at each new moon.
TEST(Moon, AgesAndLunationsAlongTheDays) {
  const std::int64_t dayZero = 584283;
  const std::int64_t newMoonDay = JulianDayNumberOf({2000, 1, 6});  // new moon 18:14 UT
  const MoonAge before = MoonAgeOf(newMoonDay, dayZero);
  const MoonAge after = MoonAgeOf(newMoonDay + 1, dayZero);
  EXPECT_GE(before.age, 28);  // 18:00 comes before the new moon of 18:14
  EXPECT_EQ(after.age, 0);    // 23h46m after it
  EXPECT_EQ(after.lunation, before.lunation + 1);
  EXPECT_EQ(MoonAgeOf(newMoonDay + 2, dayZero).age, 1);
  EXPECT_EQ(MoonAgeOf(dayZero, dayZero).lunation, 0);
  // About 12.37 lunations a year over 5113 years.
  const double years = (newMoonDay - dayZero) / 365.2425;
  EXPECT_NEAR(static_cast<double>(after.lunation), years * 12.3685, 1.0);
  // A walk over days finds every new moon once: the age runs 0, 1, 2, ...
  // and starts again at 0 on the day after a lunation of 29 or 30 days.
  std::int32_t lastAge = -1;
  std::int64_t lunation = MoonAgeOf(newMoonDay, dayZero).lunation;
  for (std::int64_t day = newMoonDay; day < newMoonDay + 3000; ++day) {
    const MoonAge moon = MoonAgeOf(day, dayZero);
    if (moon.lunation != lunation) {
      EXPECT_EQ(moon.lunation, lunation + 1) << day;
      EXPECT_TRUE(lastAge == 28 || lastAge == 29) << day;
      EXPECT_EQ(moon.age, 0) << day;
    } else if (lastAge >= 0) {
      EXPECT_EQ(moon.age, lastAge + 1) << day;
    }
    lastAge = moon.age;
    lunation = moon.lunation;
    // The same day converted afresh, after other days, gives the same.
    if (day % 97 == 0) {
      EXPECT_EQ(MoonAgeOf(day, dayZero), moon) << day;
    }
  }
}

// The search for the last new moon settles from a start near its answer,
// where Delta T is many days as much as near the present. (Far beyond, at
// the day zero of a correlation of two billion days, the polynomials mean
// nothing; the search still ends after a few steps.)
TEST(Moon, TheLastNewMoonIsFoundAtAnyInstant) {
  for (const double instant : {-5000000.0, 0.5, 2451550.0, 5373484.0, 20000000.0}) {
    const LunationIndex k = LastNewMoonBefore(instant);
    EXPECT_LE(NewMoonUniversal(k), instant) << instant;
    EXPECT_GT(NewMoonUniversal(k + 1), instant) << instant;
  }
}

// The new moons are given to the minute only where they are known to it;
// elsewhere to the hour, with the hours they may be off.
TEST(Moon, PrecisionIsStatedOutsideTheYearsKnownToTheMinute) {
  const double j2000 = 2451545.0;
  EXPECT_TRUE(NewMoonToTheMinute(j2000));
  EXPECT_EQ(NewMoonErrorHours(j2000), 0);
  const double bce3150 = JulianDayNumberOf({-3149, 6, 1});
  const double bce10000 = JulianDayNumberOf({-9999, 6, 1});
  EXPECT_FALSE(NewMoonToTheMinute(bce3150));
  EXPECT_NEAR(NewMoonErrorHours(bce3150), 3, 1);
  EXPECT_NEAR(NewMoonErrorHours(bce10000), 18, 1);
  EXPECT_GE(NewMoonErrorHours(JulianDayNumberOf({3000, 6, 1})), 1);
  EXPECT_EQ(NearestHour(2451550.5 + 18.0 / 24 + 31.0 / 1440), (MinuteOfDay{2451551, 19 * 60}));
  EXPECT_EQ(NearestHour(2451550.5 + 23.0 / 24 + 31.0 / 1440), (MinuteOfDay{2451552, 0}));
}

}  // namespace
}  // namespace quoravel
