// The 819-day station, the year bearer and the k'atun ending: worked days,
// and every day of the range against a count kept by hand.
#include "calendar/day_cycles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "calendar/civil_date.h"
#include "calendar/correlation.h"
#include "calendar/maya_names.h"
#include "messages/typed_text.h"

namespace quoravel {
namespace {

const YearBearerSystem& Tikal() { return kYearBearerSystems[0]; }

TEST(DayCycles, WorkedDays) {
  struct Case {
    std::int64_t n;
    Station819 station;
    std::int64_t bearer;
    Tzolkin bearerTzolkin;
    std::int64_t katun;
    LongCountDigits katunLongCount;
    std::int32_t katunNumber;
  };
  constexpr Case kCases[] = {
      // 1 Caban 5 Cumku, three days before the creation, is a station of the east.
      {-3, {-3, 0, 0}, -348, {7, 11}, 0, {0, 0, 0, 0, 0}, 4},
      {0, {-3, 3, 0}, -348, {7, 11}, 0, {0, 0, 0, 0, 0}, 4},
      {815, {-3, 818, 0}, 747, {10, 6}, 7200, {0, 1, 0, 0, 0}, 2},
      {816, {816, 0, 1}, 747, {10, 6}, 7200, {0, 1, 0, 0, 0}, 2},
      {-822, {-822, 0, 3}, -1078, {5, 1}, 0, {0, 0, 0, 0, 0}, 4},
      // 9.12.11.5.18 lies in K'atun 8 Ahau, which ends on 9.13.0.0.0.
      {1386478, {1385745, 733, 0}, 1386287, {10, 6}, 1389600, {9, 13, 0, 0, 0}, 8},
      // The k'atun that ends at the creation is counted in the era before.
      {-1, {-3, 2, 0}, -348, {7, 11}, 0, {0, 0, 0, 0, 0}, 4},
      {-7199, {-7374, 175, 3}, -7283, {1, 16}, 0, {0, 0, 0, 0, 0}, 4},
      {-7200, {-7374, 174, 3}, -7283, {1, 16}, -7200, {12, 19, 0, 0, 0}, 6},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.n);
    const DayCycles cycles = DayCyclesOf(MayaDateOf(c.n), Tikal());
    EXPECT_EQ(cycles.station, c.station);
    EXPECT_EQ(cycles.bearer.dayCount, c.bearer);
    EXPECT_EQ(cycles.bearer.tzolkin, c.bearerTzolkin);
    EXPECT_EQ(cycles.katun.dayCount, c.katun);
    EXPECT_EQ(cycles.katun.longCount, c.katunLongCount);
    EXPECT_EQ(cycles.katun.tzolkin, (Tzolkin{c.katunNumber, 19}));
  }
  // Campeche and Mayapan years begin one and two days after the Classic one.
  const MayaDate day = MayaDateOf(1386478);
  EXPECT_EQ(YearBearerOf(day, kYearBearerSystems[1]).dayCount, 1386288);
  EXPECT_EQ(YearBearerOf(day, kYearBearerSystems[2]).dayCount, 1386289);
  EXPECT_EQ(YearBearerOf(MayaDateOf(1386287), kYearBearerSystems[2]).dayCount, 1386289 - 365);
}

// The four bearers a system's help names.
std::set<std::int32_t> NamedBearers(const YearBearerSystem& system) {
  std::set<std::int32_t> signs;
  std::string names(system.bearers);
  for (char& c : names) c = c == ',' ? ' ' : c;
  for (const std::string_view name : SplitWords(names)) signs.insert(FindTzolkinSign(name));
  return signs;
}

// Every day of years -9999..9999 in either calendar, by the default
// correlation, against counts kept day by day: a station
// wherever (n + 3) is a multiple of 819, each a quarter on from the one
// before; a year wherever the Haab' reaches the system's day of Pop; a
// k'atun ending wherever Tun, Uinal and Kin are all 0, found by looking
// ahead day by day.
TEST(DayCycles, EveryDayOfTheRangeFollowsTheRules) {
  const std::int64_t firstJulianDay =
      std::min(WholeRange(CivilCalendar::Gregorian).first, WholeRange(CivilCalendar::Julian).first);
  const std::int64_t lastJulianDay =
      std::max(WholeRange(CivilCalendar::Gregorian).last, WholeRange(CivilCalendar::Julian).last);
  for (const YearBearerSystem& system : kYearBearerSystems) {
    SCOPED_TRACE(system.name);
    const std::int64_t first = firstJulianDay - kGmtCorrelation;
    const std::int64_t last = lastJulianDay - kGmtCorrelation;

    // The counts start from the last station and year start before the range.
    std::int64_t station = first;
    while ((station + 3) % 819 != 0) --station;
    std::int32_t direction = static_cast<std::int32_t>((((station + 3) / 819) % 4 + 4) % 4);
    std::int64_t yearStart = first;
    while (!(MayaDateOf(yearStart).haab == Haab{system.yearStart, 0})) --yearStart;
    std::int64_t katun = first - 1;
    std::set<std::int32_t> bearers;

    long failures = 0;
    for (std::int64_t n = first; n <= last && failures < 10; ++n) {
      const MayaDate day = MayaDateOf(n);
      if (n > station && (n + 3) % 819 == 0) {
        station = n;
        direction = (direction + 1) % 4;
      }
      if (day.haab == Haab{system.yearStart, 0}) yearStart = n;
      if (katun < n) {
        MayaDate ahead = day;
        while (ahead.longCount.Tun != 0 || ahead.longCount.Uinal != 0 ||
               ahead.longCount.Kin != 0) {
          ahead = MayaDateOf(ahead.dayCount + 1);
        }
        katun = ahead.dayCount;
      }
      const DayCycles cycles = DayCyclesOf(day, system);
      const MayaDate ending = MayaDateOf(katun);
      bearers.insert(cycles.bearer.tzolkin.sign);
      const bool ok = cycles.station == Station819{station, static_cast<std::int32_t>(n - station),
                                                   direction} &&
                      cycles.bearer.dayCount == yearStart &&
                      cycles.bearer.tzolkin == MayaDateOf(yearStart).tzolkin &&
                      cycles.katun.dayCount == katun && cycles.katun.tzolkin.sign == 19 &&
                      cycles.katun.longCount == ending.longCount &&
                      cycles.katun.tzolkin == ending.tzolkin;
      if (!ok) {
        ++failures;
        ADD_FAILURE() << "day count " << n;
      }
    }
    EXPECT_EQ(bearers, NamedBearers(system));
  }
}

}  // namespace
}  // namespace quoravel
