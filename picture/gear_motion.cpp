#include "picture/gear_motion.h"

#include <cmath>
#include <numbers>

namespace quoravel {

namespace {
constexpr double kPi = std::numbers::pi;
}  // namespace

// Each expression keeps the order of operations the picture has always
// used, so every pixel stays where it was.
GearMotion GearMotionOf(double g) {
  return {
      .ringTurn = g,
      .gearTurn = g * kRingTeeth / kGearTeeth,
      .gearDegrees = g * (static_cast<double>(kRingTeeth) / kGearTeeth) * (180.0 / kPi),
      .haabTurn = g / (static_cast<double>(kHaabTeeth) / kRingTeeth),
      .ringPhase = g + kPi / (2.0 * kRingTeeth),
      .gearPhase = g * kRingTeeth / kGearTeeth + kPi / (2.0 * kGearTeeth),
      .haabPhase = -g / (static_cast<double>(kHaabTeeth) / kRingTeeth) - kPi / 80.0,
  };
}

GearMotion GearMotionAt(double dayAngle, StepDirection direction, int subStep) {
  CalendarState turned;
  turned.GearAngle = dayAngle;
  TurnToSubStep(turned, direction, subStep);
  return GearMotionOf(turned.GearAngle);
}

}  // namespace quoravel
