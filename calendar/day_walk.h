#pragma once
// The fields of one day as a list of consecutive days shows them, moved on
// one day at a time: each field steps by one instead of being converted
// afresh, which makes a long list cost little more than writing it.
#include <cstdint>

#include "calendar/civil_date.h"
#include "calendar/day_cycles.h"
#include "calendar/maya_date.h"

namespace quoravel {

struct DayFields {
  CivilDate date;  // in the calendar of the walk
  std::int64_t julianDayNumber = 0;
  MayaDate maya;
  DayCycles cycles;
  friend bool operator==(const DayFields&, const DayFields&) = default;
};

// How a walk reads its days: the calendar of the dates, the correlation
// and the year-bearer system.
struct Reckoning {
  CivilCalendar calendar = CivilCalendar::Gregorian;
  std::int64_t correlation = 0;
  YearBearerSystem bearers = kYearBearerSystems.front();
};

// Converted from scratch.
DayFields DayFieldsOf(std::int64_t julianDayNumber, const Reckoning& reckoning);

// Moves every field on to the next day. Inline: a walk over millions of
// days calls it once a day.
inline void StepOneDay(DayFields& day, const Reckoning& reckoning) {
  CivilDate& d = day.date;
  // Every month has 28 days.
  if (d.day < 28 || d.day < MonthLength(d.year, d.month, reckoning.calendar)) {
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
  ++day.julianDayNumber;
  StepMayaDate(day.maya);
  StepDayCycles(day.cycles, day.maya, reckoning.bearers);
}

}  // namespace quoravel
