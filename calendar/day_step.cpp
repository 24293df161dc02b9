#include "calendar/day_step.h"

#include <algorithm>

#include "calendar/date_clamp.h"
#include "calendar/entry_conversion.h"

namespace quoravel {
namespace {

constexpr CivilDate kFirstDate{1, 1, 1};
constexpr CivilDate kLastDate{9999, 12, 31};

CivilDate CurrentDate(const CalendarState& state) {
  return {state.CurYear, state.CurMonth, state.CurDay};
}

}  // namespace

// Eight sub-steps of a tooth are the pi/80 that the turn has always used.
static_assert(kSubStepTurn == std::numbers::pi_v<long double> / 80);

bool DayStepAllowed(const CalendarState& state, StepDirection direction) {
  const CivilDate date = CurrentDate(state);
  return direction == StepDirection::Forward ? date != kLastDate : date != kFirstDate;
}

void TurnSubStep(CalendarState& state, StepDirection direction) {
  const long double increment = static_cast<std::int32_t>(direction) * kSubStepTurn;
  state.GearAngle = static_cast<double>(state.GearAngle + increment);
}

void TurnToSubStep(CalendarState& state, StepDirection direction, int subSteps) {
  state.SavedGearAngle = state.GearAngle;
  for (int k = 0; k < subSteps; ++k) TurnSubStep(state, direction);
}

bool DayStep(CalendarState& state, StepDirection direction,
             const std::function<void(int subStep)>& drawSubStep) {
  if (!DayStepAllowed(state, direction)) return false;
  state.SavedGearAngle = state.GearAngle;
  for (int k = 1; k <= kSubSteps; ++k) {
    TurnSubStep(state, direction);
    drawSubStep(k);
  }
  const CivilDate current = CurrentDate(state);
  const double serial = EncodeDate(current.year, current.month, current.day);
  const CivilDate next = DecodeDate(serial - static_cast<std::int32_t>(direction));
  state.CurYear = next.year;
  state.CurMonth = next.month;
  state.CurDay = next.day;
  RecomputeCalendar(state);
  state.SavedGearAngle = state.GearAngle;
  return true;
}

std::vector<CalendarState> StepPictures(CalendarState from, StepDirection direction, int days) {
  std::vector<CalendarState> pictures;
  for (int day = 0; day < days; ++day) {
    if (!DayStep(from, direction, [&](int) { pictures.push_back(from); })) break;
    pictures.push_back(from);
  }
  return pictures;
}

std::vector<CalendarState> JumpPictures(const CalendarState& from, std::int64_t days, int frames) {
  const double start = EncodeDate(from.CurYear, from.CurMonth, from.CurDay);
  const double target = start + static_cast<double>(days);
  if (!(target >= kFirstSerial && target <= kLastSerial) || days == 0 || frames < 1) return {};
  const std::int64_t count = std::min<std::int64_t>(frames, days < 0 ? -days : days);
  std::vector<CalendarState> pictures;
  pictures.reserve(static_cast<std::size_t>(count));
  for (std::int64_t i = 1; i <= count; ++i) {
    // Whole days, the last exactly the target: days * i / count, truncated.
    const CivilDate day = DecodeDate(start + static_cast<double>(days * i / count));
    CalendarState picture = from;
    SetCalendarDate(picture, static_cast<std::uint16_t>(day.year), static_cast<std::uint16_t>(day.month),
                    static_cast<std::uint16_t>(day.day));
    pictures.push_back(picture);
  }
  return pictures;
}

void AcceptTypedDate(CalendarState& state, std::string_view day, std::string_view month,
                     std::string_view year, const std::function<void(const CivilDate&)>& showClamped) {
  // Each entry keeps only its low 16 bits, as the date fields hold them.
  auto clampedDay = static_cast<std::uint16_t>(ParseEntryInteger(day, EntryField::Day));
  auto clampedMonth = static_cast<std::uint16_t>(ParseEntryInteger(month, EntryField::Month));
  auto clampedYear = static_cast<std::uint16_t>(ParseEntryInteger(year, EntryField::Year));
  ClampDate(clampedDay, clampedMonth, clampedYear);
  showClamped(CivilDate{clampedYear, clampedMonth, clampedDay});
  try {
    SetCalendarDate(state, clampedYear, clampedMonth, clampedDay);
  } catch (const DateEncodeError&) {
    // The day and the month are clamped into the month; only the year can
    // lie beyond the dates there are.
    throw EntryError(EntryProblem::YearBeyondRange, EntryField::Year, year);
  }
}

}  // namespace quoravel
