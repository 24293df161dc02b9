#pragma once
// Where the three gears stand in a picture of a given size.
#include <cmath>
#include <cstdint>

namespace quoravel {

// Nearest whole pixel, halves to even (the default floating-point rounding mode).
inline std::int32_t RoundEven(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

struct PixelPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

struct SceneLayout {
  std::int32_t width = 0;
  std::int32_t height = 0;
  PixelPoint ring;  // A: centre of the 20-tooth ring
  PixelPoint gear;  // B: centre of the 13-tooth gear
  PixelPoint haab;  // C: centre of the 360-tooth Haab' gear, far to the right
};

// Halves truncate toward zero, as integer division does.
constexpr SceneLayout SceneLayoutOf(std::int32_t width, std::int32_t height) {
  const std::int32_t mx = width / 2;
  const std::int32_t my = height / 2;
  return {width, height, {mx - 150, my}, {mx - 82, my}, {mx + 4162, my}};
}

// Where the ring's outer teeth meet the Haab' gear: beside it the day's
// number, day sign and Haab' label are read.
constexpr PixelPoint MeshOf(const SceneLayout& layout);

// Radii of the picture's wheels.
inline constexpr double kRingOuterRadius = 240.0;
inline constexpr double kRingInnerRadius = 200.0;
inline constexpr double kGearRadius = 130.0;
// The white disc inside the 13-tooth gear and its hub, in whole pixels.
inline constexpr std::int32_t kGearDiscRadius = 90;
inline constexpr std::int32_t kGearHubRadius = 10;
inline constexpr double kHaabOuterRadius = 4080.0;
inline constexpr double kHaabInnerRadius = 3970.0;

constexpr PixelPoint MeshOf(const SceneLayout& layout) {
  return {layout.ring.x + static_cast<std::int32_t>(kRingOuterRadius), layout.ring.y};
}

}  // namespace quoravel
