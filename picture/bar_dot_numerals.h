#pragma once
// The Maya way of writing a number from 0 to 19: a shell for zero, else
// bars for fives under a row of dots for ones. Computed as shapes in a box,
// so a numeral can stand where a glyph stands at any size.
#include <QLineF>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <optional>
#include <vector>

namespace quoravel {

struct BarDotNumeral {
  std::vector<QRectF> dots;  // discs by their bounding squares, left to right
  std::vector<QRectF> bars;  // filled bars with rounded ends, top to bottom
  // Zero: the shell's oval outline and the lines of its lip and ridges,
  // stroked `strokeWidth` wide.
  std::optional<QRectF> shell;
  std::vector<QLineF> shellLines;
  qreal strokeWidth = 0.0;
};

// The numeral of `digit` (0..19) centred in `box`; the shapes scale with
// the box.
BarDotNumeral BarDotNumeralOf(int digit, const QRectF& box);

// The numeral as ink: `filled` filled, `stroked` drawn with a pen
// `strokeWidth` wide with round ends.
struct BarDotInk {
  QPainterPath filled, stroked;
  qreal strokeWidth = 0.0;
};
BarDotInk InkOf(const BarDotNumeral& numeral);

// Where a numeral stands in place of a glyph of the glyph font: the frame
// the day-sign glyphs are drawn in, in a text cell whose top-left is
// `cellTopLeft`, of a font `pixelSize` pixels to the em whose ascent is
// `ascent` pixels.
QRectF NumeralBoxOf(QPointF cellTopLeft, qreal ascent, qreal pixelSize);
// A font's pixel size over the height of that frame.
qreal NumeralFontPerFrame();

}  // namespace quoravel
