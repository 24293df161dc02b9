#include "calendar/day_walk.h"

namespace quoravel {

DayFields DayFieldsOf(std::int64_t julianDayNumber, const Reckoning& reckoning) {
  const MayaDate maya = MayaDateOf(MayaDayCount(julianDayNumber, reckoning.correlation));
  return {DateOfJulianDayNumber(julianDayNumber, reckoning.calendar),
          CalendarOfDay(julianDayNumber, reckoning.calendar), julianDayNumber, maya,
          DayCyclesOf(maya, reckoning.bearers)};
}

}  // namespace quoravel
