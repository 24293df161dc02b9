#include "picture/ring_labels.h"

#include <cmath>

#include "calendar/calendar_round.h"
#include "picture/gear_motion.h"

namespace quoravel {

std::int32_t EscapementOf(double angleDegrees) {
  const float narrowed = static_cast<float>(angleDegrees);
  // A float times ten is exact in double precision, so only the truncation rounds.
  return static_cast<std::int32_t>(std::trunc(static_cast<double>(narrowed) * 10.0));
}

std::int32_t NumberLabelValue(int i) { return ((12 - i) % 13) + 1; }

RingLabel NumberRingLabel(double gearAngle, int i) {
  const GearMotion motion = GearMotionOf(gearAngle);
  const double degrees = motion.gearDegrees - 360.0 * i / kNumberLabels;
  const double theta = 2.0 * std::numbers::pi * i / kNumberLabels - std::numbers::pi / 45.0 - motion.gearTurn;
  return {static_cast<float>(degrees), EscapementOf(degrees), theta};
}

RingLabel DaySignRingLabel(double gearAngle, int i) {
  const GearMotion motion = GearMotionOf(gearAngle);
  const double degrees = -18.0 * i + motion.ringTurn * (180.0 / std::numbers::pi);
  const double theta = std::numbers::pi * i / 10.0 - std::numbers::pi / 30.0 - motion.ringTurn;
  return {static_cast<float>(degrees), EscapementOf(degrees), theta};
}

std::optional<SignNamePlace> SignNamePlaceOf(const SceneLayout& layout, double gearAngle, int i, double width,
                                             double cellHeight) {
  // Outward along the glyph's radius: its text's direction, whose anchor the
  // day-sign ring sets off by 6 degrees (clockwise on screen).
  const double along = DaySignRingLabel(gearAngle, i).theta + std::numbers::pi / 30.0;
  const double ux = std::cos(along), uy = std::sin(along);
  const bool halfTurned = ux < 0.0;
  // The text runs from its start along t; its body lies on the clockwise
  // side, n, of that; the anchor stands half a line to the other side.
  const double start = halfTurned ? kSignNameRadius + width : kSignNameRadius;
  const double tx = halfTurned ? -ux : ux, ty = halfTurned ? -uy : uy;
  const double nx = -ty, ny = tx;
  const double ax = layout.ring.x + start * ux - cellHeight / 2.0 * nx;
  const double ay = layout.ring.y + start * uy - cellHeight / 2.0 * ny;
  constexpr double kMargin = 2.0;
  for (const double a : {0.0, width}) {
    for (const double b : {0.0, cellHeight}) {
      const double x = ax + a * tx + b * nx, y = ay + a * ty + b * ny;
      if (std::hypot(x - layout.haab.x, y - layout.haab.y) <= kHaabOuterRadius + kMargin) return std::nullopt;
    }
  }
  return SignNamePlace{{RoundEven(ax), RoundEven(ay)}, halfTurned};
}

PixelPoint RingLabelAnchor(PixelPoint centre, double radius, double width, double theta) {
  const double rho = radius - width / 2.0;
  return {RoundEven(centre.x + rho * std::cos(theta)), RoundEven(centre.y + rho * std::sin(theta))};
}

}  // namespace quoravel
