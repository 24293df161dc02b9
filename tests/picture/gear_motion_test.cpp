#include "picture/gear_motion.h"

#include <gtest/gtest.h>

#include <numbers>

namespace quoravel {
namespace {

constexpr double kPi = std::numbers::pi;

// Wheels that mesh move by the same number of their own teeth: each
// sub-step an eighth of a tooth, the whole step one tooth, the Haab' gear
// the other way round.
TEST(GearMotion, EveryWheelTurnsByAnEighthOfItsToothEachSubStep) {
  for (const double day : {0.0, -7.0 * kPi / 10.0, 123.0 * kPi / 10.0}) {
    for (const StepDirection direction : {StepDirection::Forward, StepDirection::Back}) {
      const double sign = static_cast<double>(direction);
      const GearMotion start = GearMotionAt(day, direction, 0);
      for (int k = 1; k <= kSubSteps; ++k) {
        const GearMotion turned = GearMotionAt(day, direction, k);
        const double teeth = sign * k / static_cast<double>(kSubSteps);
        EXPECT_NEAR(turned.ringTurn - start.ringTurn, teeth * 2.0 * kPi / kRingTeeth, 1e-12);
        EXPECT_NEAR(turned.gearTurn - start.gearTurn, teeth * 2.0 * kPi / kGearTeeth, 1e-12);
        EXPECT_NEAR(turned.haabTurn - start.haabTurn, teeth * 2.0 * kPi / kHaabTeeth, 1e-12);
        EXPECT_NEAR(turned.gearDegrees - start.gearDegrees, teeth * 360.0 / kGearTeeth, 1e-9);
        // The outlines turn with their wheels; the Haab' gear's the other way.
        EXPECT_NEAR(turned.ringPhase - start.ringPhase, turned.ringTurn - start.ringTurn, 1e-12);
        EXPECT_NEAR(turned.gearPhase - start.gearPhase, turned.gearTurn - start.gearTurn, 1e-12);
        EXPECT_NEAR(turned.haabPhase - start.haabPhase, -(turned.haabTurn - start.haabTurn), 1e-12);
      }
    }
  }
}

// The phases that set each wheel's teeth between its neighbour's at angle 0.
TEST(GearMotion, PhasesAtZeroAngle) {
  const GearMotion still = GearMotionOf(0.0);
  EXPECT_DOUBLE_EQ(still.ringPhase, kPi / 40.0);
  EXPECT_DOUBLE_EQ(still.gearPhase, kPi / 26.0);
  EXPECT_DOUBLE_EQ(still.haabPhase, -kPi / 80.0);
}

}  // namespace
}  // namespace quoravel
