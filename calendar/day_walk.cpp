#include "calendar/day_walk.h"

namespace quoravel {

DayFields DayFieldsOf(std::int64_t julianDayNumber, const Reckoning& reckoning) {
  const MayaDate maya = MayaDateOf(MayaDayCount(julianDayNumber, reckoning.correlation));
  const MoonAge moon = MoonAgeOf(julianDayNumber, reckoning.correlation);
  return {DateOfJulianDayNumber(julianDayNumber, reckoning.calendar),
          reckoning.calendar,
          julianDayNumber,
          maya,
          DayCyclesOf(maya, reckoning.bearers),
          moon,
          NearestMinute(moon.newMoonUt)};
}

}  // namespace quoravel
