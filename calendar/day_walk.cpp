#include "calendar/day_walk.h"

namespace quoravel {

DayFields DayFieldsOf(std::int64_t julianDayNumber, CivilCalendar calendar,
                      std::int64_t correlation) {
  return {DateOfJulianDayNumber(julianDayNumber, calendar), julianDayNumber,
          MayaDateOf(MayaDayCount(julianDayNumber, correlation))};
}

}  // namespace quoravel
