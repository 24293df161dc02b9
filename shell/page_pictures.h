#pragma once
// The pictures the legend and the explanation show, each drawn for a
// height in device pixels from the program's own glyphs: a month's glyph
// bitmap in whole pixels, and a Long Count digit as the picture's glyph
// line writes it.
#include <QImage>

#include "picture/picture_style.h"

namespace quoravel {

// The month's glyph (0..18) scaled by the whole number of pixels that
// brings it nearest to `pixels` high, at least its own size.
QImage MonthGlyphPicture(int month, int pixels);

// The digit (0..19) in the glyph font's frame of a day sign, `pixels`
// high: as the day sign that writes it, or in bars and dots.
QImage DigitPicture(int digit, LongCountNumerals numerals, int pixels);

}  // namespace quoravel
