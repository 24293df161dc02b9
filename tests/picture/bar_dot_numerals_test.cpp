#include "picture/bar_dot_numerals.h"

#include <gtest/gtest.h>

#include <QRectF>

namespace quoravel {
namespace {

// The frame of a glyph at 26 points (35 pixels to the em) at ratio 1.
const QRectF kGlyphBox = NumeralBoxOf(QPointF(40, 561), 35.0 * 2189.0 / 2048.0, 35.0);

std::vector<QRectF> ShapesOf(const BarDotNumeral& n) {
  std::vector<QRectF> shapes = n.dots;
  shapes.insert(shapes.end(), n.bars.begin(), n.bars.end());
  if (n.shell) shapes.push_back(*n.shell);
  return shapes;
}

// Every digit: a shell for zero, else its fives as bars under its ones as
// dots, every shape inside the box and clear of the others.
TEST(BarDotNumeral, EveryDigitCountsItsFivesAndOnesInsideTheBox) {
  for (int digit = 0; digit < 20; ++digit) {
    SCOPED_TRACE(digit);
    const BarDotNumeral n = BarDotNumeralOf(digit, kGlyphBox);
    EXPECT_EQ(n.shell.has_value(), digit == 0);
    EXPECT_EQ(n.bars.size(), static_cast<std::size_t>(digit / 5));
    EXPECT_EQ(n.dots.size(), static_cast<std::size_t>(digit % 5));
    const std::vector<QRectF> shapes = ShapesOf(n);
    ASSERT_FALSE(shapes.empty());
    for (std::size_t i = 0; i < shapes.size(); ++i) {
      EXPECT_TRUE(kGlyphBox.contains(shapes[i])) << "shape " << i;
      for (std::size_t j = i + 1; j < shapes.size(); ++j) {
        EXPECT_FALSE(shapes[i].intersects(shapes[j])) << i << " and " << j;
      }
    }
    for (const QLineF& line : n.shellLines) {
      EXPECT_TRUE(n.shell->contains(line.p1()) && n.shell->contains(line.p2()));
    }
    // Dots above the bars, and each stack centred in the box.
    if (!n.dots.empty() && !n.bars.empty()) {
      EXPECT_LT(n.dots.back().bottom(), n.bars.front().top());
    }
    QRectF all;
    for (const QRectF& s : shapes) all |= s;
    EXPECT_NEAR(all.center().x(), kGlyphBox.center().x(), 1e-9);
    EXPECT_NEAR(all.center().y(), kGlyphBox.center().y(), 1e-9);
  }
}

// At the glyph line's size at ratio 1 a dot, a bar and the gaps between
// them are still several pixels: four dots stay four, three bars three.
TEST(BarDotNumeral, ReadsAtTheGlyphLinesSize) {
  const BarDotNumeral most = BarDotNumeralOf(19, kGlyphBox);
  for (const QRectF& dot : most.dots) EXPECT_GE(dot.width(), 5.0);
  for (const QRectF& bar : most.bars) EXPECT_GE(bar.height(), 4.5);
  for (std::size_t i = 1; i < most.dots.size(); ++i) {
    EXPECT_GE(most.dots[i].left() - most.dots[i - 1].right(), 2.0);
  }
  for (std::size_t i = 1; i < most.bars.size(); ++i) {
    EXPECT_GE(most.bars[i].top() - most.bars[i - 1].bottom(), 2.0);
  }
  EXPECT_GE(BarDotNumeralOf(0, kGlyphBox).strokeWidth, 1.5);
}

// A larger box gives the same numeral scaled: it reads the same zoomed in.
TEST(BarDotNumeral, ScalesWithItsBox) {
  const QRectF big(kGlyphBox.topLeft() * 3.0, kGlyphBox.size() * 3.0);
  for (int digit : {0, 7, 19}) {
    SCOPED_TRACE(digit);
    const std::vector<QRectF> small = ShapesOf(BarDotNumeralOf(digit, kGlyphBox));
    const std::vector<QRectF> large = ShapesOf(BarDotNumeralOf(digit, big));
    ASSERT_EQ(small.size(), large.size());
    for (std::size_t i = 0; i < small.size(); ++i) {
      EXPECT_NEAR(large[i].left(), small[i].left() * 3.0, 1e-9);
      EXPECT_NEAR(large[i].top(), small[i].top() * 3.0, 1e-9);
      EXPECT_NEAR(large[i].width(), small[i].width() * 3.0, 1e-9);
      EXPECT_NEAR(large[i].height(), small[i].height() * 3.0, 1e-9);
    }
  }
  EXPECT_NEAR(BarDotNumeralOf(0, big).strokeWidth, 3.0 * BarDotNumeralOf(0, kGlyphBox).strokeWidth, 1e-9);
}

// The box is the glyph's frame: inside the text cell, on its baseline side.
TEST(BarDotNumeral, BoxIsTheGlyphsFrameInItsCell) {
  const qreal ascent = 37.41, pixels = 35.0, descent = 9.49;
  const QRectF cell(40, 561, pixels * 2000.0 / 2048.0, ascent + descent);
  const QRectF box = NumeralBoxOf(cell.topLeft(), ascent, pixels);
  EXPECT_TRUE(cell.contains(box));
  EXPECT_NEAR(box.bottom(), 561 + ascent - 64.0 / 2048.0 * pixels, 1e-9);
  EXPECT_NEAR(box.width(), (1836.0 - 38.0) / 2048.0 * pixels, 1e-9);
}

}  // namespace
}  // namespace quoravel
