#pragma once
// The picture's text read-outs: what they say, from the calendar state, and
// where they stand, from the picture's size and their own widths. The scene
// draws them from here; the window names and copies them from here.
#include <QRectF>
#include <QString>
#include <array>
#include <cstdint>

#include "calendar/calendar_round.h"
#include "calendar/long_count.h"
#include "picture/scene_layout.h"

namespace quoravel {

inline constexpr int kLongCountGlyphs = 5;

struct ReadOuts {
  QString tzolkin;    // "Tzolkin 4 Ahau"
  QString haab;       // "Haab 3 Kankin"
  QString date;       // in the user's short date format
  QString longCount;  // "13 Baktun 0 Katun 0 Tun 0 Uinal 0 Kin"
  // The digits of the Long Count glyph line, Baktun to Kin, each drawn as
  // the glyph MayaDigitChar(digit).
  std::array<std::int32_t, kLongCountGlyphs> glyphDigits{};
  bool operator==(const ReadOuts&) const = default;
};

ReadOuts ReadOutsOf(const CalendarState& state);

// Top-left corners of the read-outs' text cells in a width x height picture.
struct ReadOutPlaces {
  PixelPoint tzolkin, haab, date, longCount;
  std::array<PixelPoint, kLongCountGlyphs> glyphs;
};

// The Haab' read-out and the date end 60 pixels short of the right edge;
// each glyph of the glyph line starts at a whole pixel, `glyphAdvance` apart.
ReadOutPlaces ReadOutPlacesOf(std::int32_t width, std::int32_t height, double haabWidth,
                              double dateWidth, double glyphAdvance);

// The text cells of the Long Count glyph line's five digits together, in a
// width x height picture: all either form of the digits draws. Needs a
// QGuiApplication and the glyph font.
QRectF GlyphLineBoxOf(std::int32_t width, std::int32_t height);

// Whether, in a width x height picture, the ink of every read-out, at the
// widest any date gives, lies inside the picture and clear of the others,
// of the 20-tooth ring and of the Haab' gear's band. Needs a
// QGuiApplication and the glyph font.
bool ReadOutsStandClear(std::int32_t width, std::int32_t height);

}  // namespace quoravel
