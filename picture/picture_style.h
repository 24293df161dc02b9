#pragma once
// How the picture looks: in colour on screen, or as black line art on white
// for a worksheet, and how the Long Count glyph line writes its digits.
// The default is the picture as the window has always drawn it.
#include <QRgb>

#include "picture/scene_colours.h"

namespace quoravel {

enum class LongCountNumerals {
  DaySigns,  // each digit as the day-sign glyph MayaDigitChar(digit)
  BarDot,    // each digit as a Maya numeral: a shell, dots and bars
};

struct PictureStyle {
  // Black outlines and text on white: the wheels unfilled, the month
  // glyphs in greys.
  bool print = false;
  // Each day sign's name beside the ring, outside its teeth.
  bool signNames = false;
  LongCountNumerals numerals = LongCountNumerals::DaySigns;
  // The reading guide over the picture: where the day is read, and the
  // names of what is read there.
  bool readingGuide = false;
  bool operator==(const PictureStyle&) const = default;
};

// The fill colours of the wheels in a style.
struct WheelColours {
  QRgb ring, gear, haab;
};

constexpr WheelColours WheelColoursOf(const PictureStyle& style) {
  if (style.print) return {kWhite, kWhite, kWhite};
  return {kRingColour, kGearColour, kHaabColour};
}

// The reading guide's ink: its own colour on screen, black in print.
constexpr QRgb GuideColourOf(const PictureStyle& style) { return style.print ? kBlack : kGuideColour; }

}  // namespace quoravel
