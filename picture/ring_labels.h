#pragma once
// Placement of the labels that ride on the 13-tooth gear (its numbers) and on
// the 20-tooth ring (its day-sign glyphs). Each label stands along its radius,
// rotated by an escapement in tenths of a degree, and is centred on its
// radius by its own text width.
#include <cstdint>
#include <optional>

#include "picture/scene_layout.h"

namespace quoravel {

inline constexpr int kNumberLabels = 13;
inline constexpr int kDaySignLabels = 20;
inline constexpr double kNumberRingRadius = 107.0;
inline constexpr double kDaySignRingRadius = 220.0;

// Escapement in tenths of a degree of a font angle in degrees: the angle is
// narrowed to single precision first, then times ten truncated toward zero.
// Not reduced to one turn.
std::int32_t EscapementOf(double angleDegrees);

struct RingLabel {
  float degrees;            // font angle, counterclockwise, narrowed to single precision
  std::int32_t escapement;  // tenths of a degree, counterclockwise
  double theta;             // anchor direction, radians, clockwise on screen
};

// Label i (0..12) of the number ring shows (12 - i) mod 13 + 1: "13" .. "1".
std::int32_t NumberLabelValue(int i);
RingLabel NumberRingLabel(double gearAngle, int i);
// Label i (0..19) of the day-sign ring shows MayaDigitChar(i).
RingLabel DaySignRingLabel(double gearAngle, int i);

// Anchor (top-left of the rotated text) of a label of text width `width` on a
// ring of `radius` about `centre`, rounded half to even.
PixelPoint RingLabelAnchor(PixelPoint centre, double radius, double width, double theta);

// The day signs' names stand outside the ring's teeth, each on its glyph's
// radius, between this radius and the name's length beyond it.
inline constexpr double kSignNameRadius = 246.0;

// Where the name of day-sign label i (0..19), `width` long and `cellHeight`
// high, stands: the top-left of its text cell, centred on the radius its
// glyph stands on. On the right half of the ring the name turns with the
// glyph and reads outward; on the left half it is turned half a turn more
// and reads inward, so no name stands on its head.
struct SignNamePlace {
  PixelPoint anchor;
  bool halfTurned;  // the glyph's font angle plus 180 degrees
};
// Nothing where the name would reach the Haab' gear's band, beside the mesh.
std::optional<SignNamePlace> SignNamePlaceOf(const SceneLayout& layout, double gearAngle, int i, double width,
                                             double cellHeight);

// Inside the ring, for a name whose place outside meets a read-out: on the
// glyph's radius between the ring's inner teeth and the 13-tooth gear,
// ending at this radius. Nothing where the gear leaves no room.
inline constexpr double kSignNameInnerRadius = 186.0;
std::optional<SignNamePlace> SignNameInsidePlaceOf(const SceneLayout& layout, double gearAngle, int i, double width,
                                                   double cellHeight);

}  // namespace quoravel
