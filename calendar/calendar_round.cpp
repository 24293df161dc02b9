#include "calendar/calendar_round.h"

#include <cmath>

#include "calendar/date_serial.h"

namespace quoravel {

double ComputeJulianOffset() {
  return 2451544.5 - EncodeDate(2000, 1, 1);
}

double DateToJulian(double serial, double julianOffset) {
  return serial + julianOffset;
}

CalendarRound CalendarRoundOf(double julianDate) {
  const auto d = static_cast<std::int32_t>(std::trunc(julianDate));
  return {TzolkinOf(d), HaabOf(d)};
}

double GearAngleOf(std::int32_t number, std::int32_t sign) {
  const std::int32_t k = (number - sign + 26) % 13;  // N - S + 26 is in [8, 39]
  return -(TurnTable[static_cast<std::size_t>(k)] * (2.0 * kPi) + sign * (kPi / 10.0));
}

void RecomputeCalendar(CalendarState& state) {
  const double serial = EncodeDate(state.CurYear, state.CurMonth, state.CurDay);
  state.JulianDate = DateToJulian(serial, state.JulianOffset);
  const CalendarRound round = CalendarRoundOf(state.JulianDate);
  state.TzolkinNumber = round.tzolkin.number;
  state.TzolkinSign = round.tzolkin.sign;
  state.HaabDay = round.haab.day;
  state.HaabMonth = round.haab.month;
}

void SetCalendarDate(CalendarState& state, std::uint16_t year, std::uint16_t month,
                     std::uint16_t day) {
  CalendarState next = state;
  if (next.JulianOffset == 0.0) next.JulianOffset = ComputeJulianOffset();
  next.CurYear = year;
  next.CurMonth = month;
  next.CurDay = day;
  RecomputeCalendar(next);
  next.GearAngle = GearAngleOf(next.TzolkinNumber, next.TzolkinSign);
  next.SavedGearAngle = next.GearAngle;
  state = next;
}

}  // namespace quoravel
