#pragma once
// The two ways the current date changes after start-up: a day step, whose
// gear turn is drawn in eight sub-steps, and the acceptance of a typed date.
// Pure: drawing and the entry fields are reached through callbacks, so the
// window, the command-line renderer, the benchmarks and the tests all move
// the state by the same arithmetic.
#include <cstdint>
#include <functional>
#include <numbers>
#include <string_view>
#include <vector>

#include "calendar/calendar_round.h"
#include "calendar/date_serial.h"

namespace quoravel {

// The sign of the ring's turn: forward (the next day) turns the ring back by
// one tooth, so the date moves by minus the direction's value.
enum class StepDirection : std::int32_t { Forward = -1, Back = +1 };

// How a day step turns; everything that turns or draws a step takes its
// numbers from here.
//
// A step turns the ring by one tooth in kSubSteps drawn sub-steps. Each
// sub-step's turn is taken at extended precision and added to the stored
// double angle, so eight of them sum as the window has always summed them.
inline constexpr int kSubSteps = 8;
inline constexpr long double kToothTurn = std::numbers::pi_v<long double> / 10;
inline constexpr long double kSubStepTurn = kToothTurn / kSubSteps;

// Whether a step from the state's date stays inside 0001-01-01..9999-12-31.
bool DayStepAllowed(const CalendarState& state, StepDirection direction);

// One sub-step: GearAngle moves by direction * kSubStepTurn. Nothing else
// changes.
void TurnSubStep(CalendarState& state, StepDirection direction);

// The picture in the middle of a step: SavedGearAngle keeps the day's angle
// and GearAngle has made `subSteps` sub-steps (0..kSubSteps). The date stays.
void TurnToSubStep(CalendarState& state, StepDirection direction, int subSteps);

// One whole day step. Returns false and changes nothing when the step would
// leave the date range. Otherwise calls drawSubStep(k) after each sub-step
// k = 1..kSubSteps (the date still that of the start), then moves the date by one
// day, recomputes it and keeps the turned angle as the new day's angle.
bool DayStep(CalendarState& state, StepDirection direction,
             const std::function<void(int subStep)>& drawSubStep);

// The pictures of `days` day steps from `from` in `direction`, in order:
// each step's kSubSteps turned ones, then its new day. Fewer where the
// steps reach the end of the range of dates.
std::vector<CalendarState> StepPictures(CalendarState from, StepDirection direction, int days);

// A jump of `days` days (either sign) from `from`'s day shown along its way:
// at most `frames` pictures of days spread evenly over the way, the last the
// day landed on, each with the gears set as for an accepted date. Empty when
// the day landed on lies outside 0001-01-01..9999-12-31.
std::vector<CalendarState> JumpPictures(const CalendarState& from, std::int64_t days, int frames);

// Accepts a typed date. The day, month and year texts are converted in that
// order (the first that is no whole number raises EntryError NotAWholeNumber
// for its field and nothing changes), reduced to 16 bits and clamped;
// showClamped receives the clamped date before it is committed; then the
// state takes the date with both angles at GearAngleOf. A clamped year above
// 9999 raises EntryError YearBeyondRange after showClamped, and the state
// keeps its date.
void AcceptTypedDate(CalendarState& state, std::string_view day, std::string_view month,
                     std::string_view year, const std::function<void(const CivilDate&)>& showClamped);

}  // namespace quoravel
