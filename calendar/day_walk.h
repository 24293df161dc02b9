#pragma once
// The fields of one day as the commands that list days show them, each
// converted from the day's Julian day number alone.
#include <cstdint>
#include <optional>

#include "calendar/civil_date.h"
#include "calendar/day_cycles.h"
#include "calendar/lunar_series.h"
#include "calendar/maya_date.h"
#include "calendar/moon.h"

namespace quoravel {

struct DayFields {
  CivilDate date;  // in the reckoning's calendar
  CivilCalendar calendar = CivilCalendar::Gregorian;  // the reckoning's
  std::int64_t correlation = 0;                       // the reckoning's
  std::int64_t julianDayNumber = 0;
  MayaDate maya;
  DayCycles cycles;
  MoonAge moon;  // lunations counted from the Long Count's day zero
  // moon.newMoonUt to the minute, or to the hour outside the years where the
  // new moons are known to the minute (NewMoonToTheMinute), with the hours
  // it may be off then.
  MinuteOfDay newMoon;
  std::int32_t newMoonErrorHours = 0;
  LunarSeries lunar;
  friend bool operator==(const DayFields&, const DayFields&) = default;
};

// How days are read and written: the calendar of the dates, the
// correlation, the year-bearer system, the era a Long Count of five places
// is read in when one is chosen (LongCountEraOf), and the model of the
// Lunar Series: its zero, and the lunation (as MoonAge numbers them) from
// which glyph C is counted.
struct Reckoning {
  CivilCalendar calendar = CivilCalendar::Gregorian;
  std::int64_t correlation = 0;
  YearBearerSystem bearers = kYearBearerSystems.front();
  std::optional<std::int64_t> era;
  LunarZero lunarZero = LunarZero::Conjunction;
  std::int64_t lunarBase = 0;
};

// Converted from scratch.
DayFields DayFieldsOf(std::int64_t julianDayNumber, const Reckoning& reckoning);

}  // namespace quoravel
