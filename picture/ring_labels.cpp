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

namespace {

// The name on the glyph's radius, its near end (toward the ring's centre)
// at `from`; nothing where one of its corners fails `fits`.
template <typename Fits>
std::optional<SignNamePlace> SignNameOnRadius(const SceneLayout& layout, double gearAngle, int i, double width,
                                              double cellHeight, double from, Fits fits) {
  // Outward along the glyph's radius: its text's direction, whose anchor the
  // day-sign ring sets off by 6 degrees (clockwise on screen).
  const double along = DaySignRingLabel(gearAngle, i).theta + std::numbers::pi / 30.0;
  const double ux = std::cos(along), uy = std::sin(along);
  const bool halfTurned = ux < 0.0;
  // The text runs from its start along t; its body lies on the clockwise
  // side, n, of that; the anchor stands half a line to the other side.
  const double start = halfTurned ? from + width : from;
  const double tx = halfTurned ? -ux : ux, ty = halfTurned ? -uy : uy;
  const double nx = -ty, ny = tx;
  const double ax = layout.ring.x + start * ux - cellHeight / 2.0 * nx;
  const double ay = layout.ring.y + start * uy - cellHeight / 2.0 * ny;
  for (const double a : {0.0, width}) {
    for (const double b : {0.0, cellHeight}) {
      if (!fits(ax + a * tx + b * nx, ay + a * ty + b * ny)) return std::nullopt;
    }
  }
  return SignNamePlace{{RoundEven(ax), RoundEven(ay)}, halfTurned};
}

constexpr double kMargin = 2.0;

}  // namespace

std::optional<SignNamePlace> SignNamePlaceOf(const SceneLayout& layout, double gearAngle, int i, double width,
                                             double cellHeight) {
  return SignNameOnRadius(layout, gearAngle, i, width, cellHeight, kSignNameRadius, [&](double x, double y) {
    return std::hypot(x - layout.haab.x, y - layout.haab.y) > kHaabOuterRadius + kMargin;
  });
}

std::optional<SignNamePlace> SignNameInsidePlaceOf(const SceneLayout& layout, double gearAngle, int i, double width,
                                                   double cellHeight) {
  return SignNameOnRadius(layout, gearAngle, i, width, cellHeight, kSignNameInnerRadius - width,
                          [&](double x, double y) {
                            return std::hypot(x - layout.ring.x, y - layout.ring.y) <
                                       kRingInnerRadius - 10.0 - kMargin &&
                                   std::hypot(x - layout.gear.x, y - layout.gear.y) > kGearRadius + kMargin;
                          });
}

PixelPoint RingLabelAnchor(PixelPoint centre, double radius, double width, double theta) {
  const double rho = radius - width / 2.0;
  return {RoundEven(centre.x + rho * std::cos(theta)), RoundEven(centre.y + rho * std::sin(theta))};
}

}  // namespace quoravel
