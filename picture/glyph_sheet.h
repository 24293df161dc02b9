#pragma once
// A review sheet of the program's glyph art at the sizes the picture draws it.
// Every day sign of the glyph font is shown at 128 and 64 pixels upright, at
// the ring's 32 pixels turned by each angle of kSheetTurns and at 16 pixels,
// drawn through the same canvas as the ring; every month glyph is shown at
// its own size ANDed onto the Haab' band's cream beside a day number in the
// band's font, as the Haab' gear shows them, and the drawing it is enlarged
// from at four times its size; then the program's icon at every size it
// carries, on light ground and on dark.
#include <QImage>
#include <array>

namespace quoravel {

// Escapements, in degrees counterclockwise, of the turned day signs.
inline constexpr std::array<int, 5> kSheetTurns = {0, 30, 45, 90, 180};

// Needs a QGuiApplication and the glyph font's family available; throws
// (std::runtime_error-derived) when a month glyph cannot be loaded.
QImage DrawGlyphSheet();

}  // namespace quoravel
