#include "calendar/day_walk.h"

namespace quoravel {

DayFields DayFieldsOf(std::int64_t julianDayNumber, const Reckoning& reckoning) {
  const MayaDate maya = MayaDateOf(MayaDayCount(julianDayNumber, reckoning.correlation));
  const MoonAge moon = MoonAgeOf(julianDayNumber, reckoning.correlation);
  const std::int32_t errorHours = NewMoonErrorHours(moon.newMoonUt);
  return {DateOfJulianDayNumber(julianDayNumber, reckoning.calendar),
          reckoning.calendar,
          reckoning.correlation,
          julianDayNumber,
          maya,
          DayCyclesOf(maya, reckoning.bearers),
          moon,
          errorHours == 0 ? NearestMinute(moon.newMoonUt) : NearestHour(moon.newMoonUt),
          errorHours,
          LunarSeriesOf(julianDayNumber, moon, reckoning.lunarZero, reckoning.lunarBase)};
}

}  // namespace quoravel
