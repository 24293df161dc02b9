#include "calendar/day_walk.h"

#include <cmath>

namespace quoravel {

DayFields DayFieldsOf(double serial) {
  const double julianDate = DateToJulian(serial, ComputeJulianOffset());
  const CalendarRound round = CalendarRoundOf(julianDate);
  DayFields day;
  day.date = DecodeDate(serial);
  day.serial = static_cast<std::int64_t>(serial);
  day.julianDayNumber = static_cast<std::int64_t>(std::floor(julianDate)) + 1;
  day.tzolkin = round.tzolkin;
  day.haab = round.haab;
  day.longCount = LongCountDigitsOf(julianDate);
  return day;
}

void StepOneDay(DayFields& day) {
  CivilDate& d = day.date;
  if (d.day < 28 || d.day < DaysInMonth(d.year, d.month)) {  // every month has 28 days
    ++d.day;
  } else {
    d.day = 1;
    if (d.month < 12) {
      ++d.month;
    } else {
      d.month = 1;
      ++d.year;
    }
  }
  ++day.serial;
  ++day.julianDayNumber;

  day.tzolkin = {day.tzolkin.number % 13 + 1, (day.tzolkin.sign + 1) % 20};

  const std::int32_t monthLength = day.haab.month == 18 ? 5 : 20;
  if (++day.haab.day == monthLength) day.haab = {0, (day.haab.month + 1) % 19};

  LongCountDigits& lc = day.longCount;
  if (++lc.Kin < 20) return;
  lc.Kin = 0;
  if (++lc.Uinal < 18) return;
  lc.Uinal = 0;
  if (++lc.Tun < 20) return;
  lc.Tun = 0;
  if (++lc.Katun < 20) return;
  lc.Katun = 0;
  lc.Baktun = (lc.Baktun + 1) % 20;
}

}  // namespace quoravel
