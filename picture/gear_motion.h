#pragma once
// How the three wheels and their labels turn with the ring's gear angle:
// the one place that knows the tooth ratios. The 13-tooth gear meshes
// inside the 20-tooth ring and turns with it by 20/13; the 360-tooth Haab'
// gear meshes outside it and turns the other way by 20/360 = 1/18.
#include "calendar/calendar_round.h"
#include "calendar/day_step.h"

namespace quoravel {

inline constexpr int kRingTeeth = 20;
inline constexpr int kGearTeeth = 13;
inline constexpr int kHaabTeeth = 360;

struct GearMotion {
  double ringTurn;     // radians, counterclockwise: the gear angle itself
  double gearTurn;     // radians, counterclockwise: ringTurn * 20 / 13
  double gearDegrees;  // gearTurn in degrees, the number ring's font angle before its label's place
  double haabTurn;     // radians, clockwise: ringTurn / 18
  // The phases the wheels' outlines are drawn at: each turn with the offset
  // that sets its teeth between the teeth of the wheel it meshes with.
  double ringPhase;
  double gearPhase;
  double haabPhase;
};

GearMotion GearMotionOf(double gearAngle);

// The wheels in the picture of sub-step `subStep` (0..kSubSteps) of a day
// step from a day whose gear angle is `dayAngle`.
GearMotion GearMotionAt(double dayAngle, StepDirection direction, int subStep);

}  // namespace quoravel
