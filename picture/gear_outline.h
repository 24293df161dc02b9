#pragma once
// Outlines of toothed wheels as integer polygons: a whole gear, and the
// visible arc of a very large gear closed off beyond the picture's right edge.
// Pure functions: no drawing, no allocation (a fixed buffer of points).
#include <array>
#include <cstdint>
#include <span>

namespace quoravel {

struct OutlinePoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const OutlinePoint&, const OutlinePoint&) = default;
};

// Four corners per tooth. A whole gear may use 360 teeth, the Haab' gear's
// count; an arc holds at most half a gear and its two closing points.
inline constexpr int kMaxGearTeeth = 360;
inline constexpr int kMaxArcTeeth = kMaxGearTeeth / 2;
inline constexpr int kOutlineCapacity = 4 * kMaxGearTeeth;
inline constexpr double kToothDepth = 10.0;

struct GearOutline {
  std::array<OutlinePoint, kOutlineCapacity> points;
  int count = 0;  // points in use
  int teeth = 0;  // teeth stored
  int firstTooth = -1;  // arc only: first tooth that passed the visibility test
  // Arc only: whether the corners, in the order of the teeth, run from the
  // top of the arc to its bottom, so ordering them by y keeps every tooth's
  // shape. Near the top and bottom of a gear they do not.
  bool runsDownward = true;

  std::span<const OutlinePoint> View() const {
    return {points.data(), static_cast<std::size_t>(count)};
  }
};

// The four corners of tooth f of a gear of n teeth, outer radius r, centred
// on (cx, cy), tooth 0 at angle `phase` (radians, counterclockwise on screen).
// Corners are rounded half to even.
std::array<OutlinePoint, 4> ToothCorners(int f, int n, double cx, double cy, double r, double phase);

// All n teeth, counterclockwise (4n points). Teeth beyond kMaxGearTeeth are
// not stored.
GearOutline GearOutlineOf(int n, double cx, double cy, double r, double phase);

// Whether tooth f of such a gear counts as visible in a width x height
// picture: its first outer corner, unrounded, lies strictly inside the band
// -250 < y < height + 250 and strictly left of x = width + 100.
bool ArcToothVisible(int f, int n, double cx, double cy, double r, double phase, int width,
                     int height);

// Whether no tooth right of a gear's centre cx can pass the visibility test
// of a picture `width` wide, so its visible teeth run top to bottom along
// its left half: then an arc outline describes what is seen.
constexpr bool ArcShowsHalfAtMost(double cx, int width) { return cx >= width + 100.0; }

// The visible teeth, ordered top to bottom, closed through
// (width + 10, height + 10) and (width + 10, -10). At most kMaxArcTeeth teeth
// are stored; further visible teeth are left out so the buffer never overflows.
GearOutline GearArcOutlineOf(int n, double cx, double cy, double r, double phase, int width,
                             int height);

}  // namespace quoravel
