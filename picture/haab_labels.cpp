/*
 * Decides which Haab' days get labels on the large gear and where each one is drawn. HaabLabelsOf
 * takes the base slot u0 from the saved gear angle and walks the fifteen slots around it. Each
 * slot is placed on a circle by the current angle, and only slots near the window's height are
 * kept.
 */
#include "picture/haab_labels.h"

#include <cmath>

#include "picture/gear_motion.h"

namespace quoravel {

std::int32_t HaabBaseSlot(double savedGearAngle) {
  const double a = GearMotionOf(savedGearAngle).haabPhase * (180.0 / std::numbers::pi);
  // std::floor rounds toward minus infinity, so A = -0.5 gives -1 rather than the 0 a cast would
  // give.
  return static_cast<std::int32_t>(std::floor(a));
}

double HaabLabelAngle(double gearAngle, std::int32_t u) {
  return GearMotionOf(gearAngle).haabTurn + u * (std::numbers::pi / 180.0) + std::numbers::pi / 80.0;
}

HaabAnchor HaabLabelAnchor(double phi, std::int32_t width, std::int32_t height) {
  return {(width / 2 + 4167) - kHaabLabelRadius * std::cos(phi),
          (height / 2) - kHaabLabelRadius * std::sin(phi)};
}

bool HaabLabelVisible(double y, std::int32_t height) { return y > -40.0 && y < height + 40.0; }

Haab HaabAtOffset(std::int32_t u, std::int32_t u0, double julianDate) {
  return MayaDateAt(u + julianDate - u0 - 1).haab;
}

HaabLabelSlot HaabLabelAt(std::int32_t u, std::int32_t u0, double julianDate, HaabAnchor anchor) {
  // Both points are rounded separately; the number sits 9 pixels below the anchor and the glyph 35
  // pixels right of it.
  return {u - u0, HaabAtOffset(u, u0, julianDate),
          {RoundEven(anchor.x), RoundEven(anchor.y + 9.0)},
          {RoundEven(anchor.x + 35.0), RoundEven(anchor.y)}};
}

HaabLabelSet HaabLabelsOf(const CalendarState& state, std::int32_t width, std::int32_t height) {
  HaabLabelSet set;
  const std::int32_t u0 = HaabBaseSlot(state.SavedGearAngle);
  for (std::int32_t u = u0 - kHaabSlotReach; u <= u0 + kHaabSlotReach; ++u) {
    const HaabAnchor anchor = HaabLabelAnchor(HaabLabelAngle(state.GearAngle, u), width, height);
    // The loop runs exactly kHaabSlots times, so count never passes the array's size.
    if (!HaabLabelVisible(anchor.y, height)) continue;
    set.labels[set.count++] = HaabLabelAt(u, u0, state.JulianDate, anchor);
  }
  return set;
}

}  // namespace quoravel
