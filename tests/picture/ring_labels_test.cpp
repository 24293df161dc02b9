#include "picture/ring_labels.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calendar/calendar_round.h"

namespace quoravel {
namespace {

TEST(RingLabels, EscapementsAtZeroAngle) {
  const int numbers[kNumberLabels] = {0,     -276,  -553,  -830,  -1107, -1384, -1661,
                                      -1938, -2215, -2492, -2769, -3046, -3323};
  for (int i = 0; i < kNumberLabels; ++i) {
    EXPECT_EQ(NumberRingLabel(0.0, i).escapement, numbers[i]) << "number label " << i;
  }
  for (int i = 0; i < kDaySignLabels; ++i) {
    EXPECT_EQ(DaySignRingLabel(0.0, i).escapement, -180 * i) << "day-sign label " << i;
  }
}

TEST(RingLabels, EscapementNarrowsToFloatThenTruncatesTowardZero) {
  struct Case {
    double degrees;
    int escapement;
  };
  const Case cases[] = {
      {-360.0 * 2 / 13, -553},  // -553.8: truncated, not rounded
      {1.0999999999, 11},       // rounds up to 1.1f first; in double it would give 10
      {-1.0999999999, -11},
      {0.09, 0},                // toward zero from above
      {-0.09, 0},               // and from below
      {-4000.0, -40000},        // not reduced to one turn
  };
  for (const Case& c : cases) EXPECT_EQ(EscapementOf(c.degrees), c.escapement) << c.degrees;
}

TEST(RingLabels, NumberLabelValuesRunDownFromThirteen) {
  for (int i = 0; i < kNumberLabels; ++i) EXPECT_EQ(NumberLabelValue(i), 13 - i);
}

TEST(RingLabels, AnchorsAtZeroAngleSitAboveTheHorizontalOnTheRight) {
  const SceneLayout layout = SceneLayoutOf(984, 651);
  // Label "13" 4 degrees above the horizontal through B; width 20 -> rho 97.
  EXPECT_EQ(RingLabelAnchor(layout.gear, kNumberRingRadius, 20.0, NumberRingLabel(0.0, 0).theta),
            (PixelPoint{507, 318}));
  // Day-sign label 0 6 degrees above the horizontal through A; width 31 -> rho 204.5.
  EXPECT_EQ(RingLabelAnchor(layout.ring, kDaySignRingRadius, 31.0, DaySignRingLabel(0.0, 0).theta),
            (PixelPoint{545, 304}));
  // Following labels lie further clockwise: theta grows (y adds rho sin theta).
  EXPECT_GT(NumberRingLabel(0.0, 1).theta, NumberRingLabel(0.0, 0).theta);
  EXPECT_GT(DaySignRingLabel(0.0, 1).theta, DaySignRingLabel(0.0, 0).theta);
}

double NormalizedDegrees(double radians) {
  double deg = std::fmod(radians * 180.0 / std::numbers::pi, 360.0);
  if (deg > 180.0) deg -= 360.0;
  if (deg <= -180.0) deg += 360.0;
  return deg;
}

TEST(RingLabels, CurrentTzolkinDateStandsBesideTheMeshesForEveryPosition) {
  for (int p = 0; p < 260; ++p) {
    const int number = p % 13 + 1;
    const int sign = p % 20;
    const double g = GearAngleOf(number, sign);
    int numberLabel = -1;
    for (int i = 0; i < kNumberLabels; ++i)
      if (NumberLabelValue(i) == number) numberLabel = i;
    EXPECT_NEAR(NormalizedDegrees(NumberRingLabel(g, numberLabel).theta), -4.0, 1e-9) << p;
    const int signLabel = (20 - sign) % 20;
    EXPECT_NEAR(NormalizedDegrees(DaySignRingLabel(g, signLabel).theta), -6.0, 1e-9) << p;
  }
}

// The names stand outside the ring's teeth, centred on their glyphs'
// radii, none on its head, and give way only beside the mesh, where the
// Haab' gear's band lies.
TEST(RingLabels, SignNamesStandOutsideTheRingUprightAndLeaveTheMeshFree) {
  const SceneLayout layout = SceneLayoutOf(984, 651);
  constexpr double kWidth = 50.0, kHeight = 13.0;
  for (int step = 0; step < 40; ++step) {
    const double g = step * std::numbers::pi / 80.0;  // five teeth in sub-steps
    int shown = 0;
    for (int i = 0; i < kDaySignLabels; ++i) {
      SCOPED_TRACE("step " + std::to_string(step) + " label " + std::to_string(i));
      const double along = DaySignRingLabel(g, i).theta + std::numbers::pi / 30.0;
      const auto place = SignNamePlaceOf(layout, g, i, kWidth, kHeight);
      // Within 20 degrees of the mesh the name would reach the band.
      if (std::cos(along) > std::cos(std::numbers::pi / 9.0)) {
        EXPECT_FALSE(place);
      }
      if (!place) continue;
      ++shown;
      // Reading left to right: turned half a turn exactly where the
      // glyph's direction points left.
      EXPECT_EQ(place->halfTurned, std::cos(along) < 0.0);
      // The cell's middle, half a line across from the anchor, lies on the
      // glyph's radius, its near end at the names' radius.
      const double t = place->halfTurned ? along + std::numbers::pi : along;
      const double midX = place->anchor.x + kHeight / 2.0 * -std::sin(t);
      const double midY = place->anchor.y + kHeight / 2.0 * std::cos(t);
      const double dx = midX - layout.ring.x, dy = midY - layout.ring.y;
      EXPECT_NEAR(std::remainder(std::atan2(dy, dx) - along, 2.0 * std::numbers::pi), 0.0, 0.01);
      EXPECT_NEAR(std::hypot(dx, dy), place->halfTurned ? kSignNameRadius + kWidth : kSignNameRadius, 1.0);
    }
    EXPECT_GE(shown, 15) << "step " << step;
  }
}

TEST(SceneLayout, CentresAtMainWindowSizeAndOddSizes) {
  const SceneLayout main = SceneLayoutOf(984, 651);
  EXPECT_EQ(main.ring, (PixelPoint{342, 325}));
  EXPECT_EQ(main.gear, (PixelPoint{410, 325}));
  EXPECT_EQ(main.haab, (PixelPoint{4654, 325}));
  const SceneLayout odd = SceneLayoutOf(985, 1);
  EXPECT_EQ(odd.ring, (PixelPoint{342, 0}));
}

}  // namespace
}  // namespace quoravel
