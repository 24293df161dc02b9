#pragma once
// The Haab' labels on the band of the large gear: one label per day, one
// degree apart, fifteen slots around the current day. The days are chosen by
// the saved gear angle and placed by the current one, so labels slide with
// the gear during a day step.
#include <array>
#include <cstdint>

#include "calendar/calendar_round.h"
#include "picture/scene_layout.h"

namespace quoravel {

inline constexpr int kHaabSlotReach = 7;  // slots u0 - 7 .. u0 + 7
inline constexpr int kHaabSlots = 2 * kHaabSlotReach + 1;
inline constexpr double kHaabLabelRadius = 4060.0;

// The base slot u0: A = (-saved / 18 - pi/80) * 180/pi degrees, rounded down.
// Rounding down for every A (also negative A) keeps the current day's label
// at 0.25 degrees for every whole-day angle.
std::int32_t HaabBaseSlot(double savedGearAngle);

// phi in radians: gear / 18 + u * pi/180 + pi/80.
double HaabLabelAngle(double gearAngle, std::int32_t u);

struct HaabAnchor {
  double x;
  double y;
};
// On the circle of radius 4060 about (width div 2 + 4167, height div 2).
HaabAnchor HaabLabelAnchor(double phi, std::int32_t width, std::int32_t height);

// Drawn only when -40 < y < height + 40, both strict.
bool HaabLabelVisible(double y, std::int32_t height);

// The Haab' date of slot u: k - 1 days after the day of julianDate, k = u - u0.
Haab HaabAtOffset(std::int32_t u, std::int32_t u0, double julianDate);

struct HaabLabelSlot {
  std::int32_t offset;   // k = u - u0, -7..7
  Haab date;
  PixelPoint number;     // top-left of the day number
  PixelPoint glyph;      // top-left of the month glyph
};

struct HaabLabelSet {
  std::array<HaabLabelSlot, kHaabSlots> labels;
  int count = 0;  // visible slots, in ascending slot order
};

HaabLabelSlot HaabLabelAt(std::int32_t u, std::int32_t u0, double julianDate, HaabAnchor anchor);
HaabLabelSet HaabLabelsOf(const CalendarState& state, std::int32_t width, std::int32_t height);

}  // namespace quoravel
