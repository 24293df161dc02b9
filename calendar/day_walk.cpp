#include "calendar/day_walk.h"

namespace quoravel {

DayFields DayFieldsOf(std::int64_t julianDayNumber, const Reckoning& reckoning) {
  const MayaDate maya = MayaDateOf(MayaDayCount(julianDayNumber, reckoning.correlation));
  const MoonAge moon = MoonAgeOf(julianDayNumber, reckoning.correlation);
  // The days of a lunation share its new moon: its time is written once.
  thread_local double newMoonWritten = 0;
  thread_local std::int32_t errorHours = 0;
  thread_local MinuteOfDay newMoon;
  if (moon.newMoonUt != newMoonWritten) {
    errorHours = NewMoonErrorHours(moon.newMoonUt);
    newMoon = errorHours == 0 ? NearestMinute(moon.newMoonUt) : NearestHour(moon.newMoonUt);
    newMoonWritten = moon.newMoonUt;
  }
  return {DateOfJulianDayNumber(julianDayNumber, reckoning.calendar),
          reckoning.calendar,
          reckoning.correlation,
          julianDayNumber,
          maya,
          DayCyclesOf(maya, reckoning.bearers),
          moon,
          newMoon,
          errorHours,
          LunarSeriesOf(julianDayNumber, moon, reckoning.lunarZero, reckoning.lunarBase)};
}

}  // namespace quoravel
