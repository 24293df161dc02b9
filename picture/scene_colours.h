#pragma once
// The fill colours of the picture's wheels, and the reading guide's ink.
#include <QRgb>

namespace quoravel {

inline constexpr QRgb kRingColour = qRgb(192, 255, 255);  // light cyan
inline constexpr QRgb kWhite = qRgb(255, 255, 255);
inline constexpr QRgb kGearColour = qRgb(255, 255, 160);  // light yellow
inline constexpr QRgb kHaabColour = qRgb(255, 255, 224);  // cream
inline constexpr QRgb kBlack = qRgb(0, 0, 0);
// Apart from every colour of the wheels and from the black of their
// outlines and labels.
inline constexpr QRgb kGuideColour = qRgb(176, 0, 48);  // crimson

}  // namespace quoravel
