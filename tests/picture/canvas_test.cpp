#include "picture/canvas.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <cstdlib>
#include <random>
#include <vector>

#include "glyph_fixture.h"
#include "picture/pixel_fill.h"
#include "picture/pixel_outline.h"
#include "picture/ring_labels.h"

namespace quoravel {
namespace {

QImage WhiteImage(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(qRgb(255, 255, 255));
  return image;
}

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kCream = qRgb(255, 255, 224);

TEST(Canvas, PolygonFillsExactColourInsideABlackIntegerOutline) {
  QImage image = WhiteImage(40, 40);
  CanvasFonts fonts;
  {
    Canvas canvas(image, fonts);
    canvas.SetBrushColor(qRgb(192, 255, 255));
    const std::vector<OutlinePoint> square = {{5, 5}, {30, 5}, {30, 30}, {5, 30}};
    canvas.Polygon(square);
  }
  EXPECT_EQ(image.pixel(5, 5), kBlack);
  EXPECT_EQ(image.pixel(30, 30), kBlack);
  EXPECT_EQ(image.pixel(17, 5), kBlack);
  EXPECT_EQ(image.pixel(17, 17), qRgb(192, 255, 255));
  EXPECT_EQ(image.pixel(6, 6), qRgb(192, 255, 255));
  EXPECT_EQ(image.pixel(4, 17), kWhite);
  EXPECT_EQ(image.pixel(31, 17), kWhite);
}

TEST(Canvas, PolygonUsesTheAlternateFillRule) {
  // A pentagram: the inner pentagon is crossed twice and stays unfilled.
  QImage image = WhiteImage(100, 100);
  CanvasFonts fonts;
  {
    Canvas canvas(image, fonts);
    canvas.SetBrushColor(qRgb(255, 255, 160));
    const std::vector<OutlinePoint> star = {{50, 5}, {78, 92}, {5, 37}, {95, 37}, {22, 92}};
    canvas.Polygon(star);
  }
  EXPECT_EQ(image.pixel(50, 55), kWhite);            // centre of the inner pentagon
  EXPECT_EQ(image.pixel(50, 20), qRgb(255, 255, 160));  // a point of the star
}

// Polygons filled one over another leave what filling each fully, then
// outlining it, leaves: a fill covered by the next one only skips pixels that
// the next fill sets anyway, and outlines, clear-brush polygons and ellipses
// still come in their order.
TEST(Canvas, OverlappingPolygonsGiveThePictureOfOneAfterAnother) {
  std::mt19937 random(325);
  std::uniform_int_distribution<int> xs(-20, 100), ys(-20, 80), counts(3, 12), kinds(0, 9);
  for (int trial = 0; trial < 60; ++trial) {
    QImage viaCanvas = WhiteImage(90, 70);
    QImage expected = viaCanvas.copy();
    CanvasFonts fonts;
    {
      Canvas canvas(viaCanvas, fonts);
      for (int op = 0; op < 6; ++op) {
        std::vector<OutlinePoint> points(static_cast<std::size_t>(counts(random)));
        for (OutlinePoint& p : points) p = {xs(random), ys(random)};
        const QRgb colour = qRgb(40 * op, 255 - 30 * op, 120);
        const int kind = kinds(random);
        if (kind == 0) {  // an ellipse between the polygons
          canvas.SetBrushSolid();
          canvas.SetBrushColor(colour);
          canvas.Ellipse(10, 5, 60, 40);
          DrawMidpointEllipse(expected, 10, 5, 49, 34, true, colour, kBlack);
          continue;
        }
        const bool clear = kind == 1;
        if (clear) {
          canvas.SetBrushClear();
        } else {
          canvas.SetBrushSolid();
          canvas.SetBrushColor(colour);
          FillPolygonOddEven(expected, points, colour);
        }
        canvas.Polygon(points);
        DrawClosedOutline(expected, points, kBlack);
      }
    }
    ASSERT_TRUE(viaCanvas == expected) << "trial " << trial;
  }
}

TEST(Canvas, EllipseExcludesRightAndBottomEdges) {
  // (x - 10, y - 10, x + 11, y + 11) is a disc 21 pixels across centred on (x, y).
  QImage image = WhiteImage(60, 60);
  CanvasFonts fonts;
  {
    Canvas canvas(image, fonts);
    canvas.SetBrushColor(qRgb(255, 255, 160));
    canvas.Ellipse(20, 20, 41, 41);
  }
  const int x = 30, y = 30;
  EXPECT_EQ(image.pixel(x - 10, y), kBlack);
  EXPECT_EQ(image.pixel(x + 10, y), kBlack);
  EXPECT_EQ(image.pixel(x, y - 10), kBlack);
  EXPECT_EQ(image.pixel(x, y + 10), kBlack);
  EXPECT_EQ(image.pixel(x - 11, y), kWhite);
  EXPECT_EQ(image.pixel(x + 11, y), kWhite);
  EXPECT_EQ(image.pixel(x, y - 11), kWhite);
  EXPECT_EQ(image.pixel(x, y + 11), kWhite);
  EXPECT_EQ(image.pixel(x, y), qRgb(255, 255, 160));
}

TEST(Canvas, BitmapCombinesByBitwiseAndOnlyAfterSwitching) {
  QImage glyph;
  ASSERT_TRUE(glyph.loadFromData(testing::FixtureGlyphBmp(), "BMP"));
  QImage image(20, 10, QImage::Format_RGB32);
  image.fill(kCream);
  CanvasFonts fonts;
  {
    Canvas canvas(image, fonts);
    canvas.Draw(0, 0, glyph);  // plain copy: white covers the cream
    canvas.SetCopyModeAnd();
    canvas.Draw(10, 0, glyph);
  }
  const int g = testing::kFixtureGreyLevel;
  EXPECT_EQ(image.pixel(0, 0), kWhite);
  EXPECT_EQ(image.pixel(testing::kFixtureGrey), qRgb(g, g, g));
  EXPECT_EQ(image.pixel(10, 0), kCream);
  EXPECT_EQ(image.pixel(QPoint(10, 0) + testing::kFixtureBlack), kBlack);
  EXPECT_EQ(image.pixel(QPoint(10, 0) + testing::kFixtureGrey), qRgb(g & 255, g & 255, g & 224));
}

TEST(Canvas, FontChangesAreUprightAndPointsBecomePixels) {
  const struct {
    int points, pixels;
  } sizes[] = {{12, 16}, {14, 19}, {16, 21}, {24, 32}, {26, 35}};
  for (const auto& s : sizes) EXPECT_EQ(PixelSizeOfPoints(s.points), s.pixels) << s.points;

  QImage image = WhiteImage(10, 10);
  CanvasFonts fonts;
  Canvas canvas(image, fonts);
  canvas.SetFontName("Verdana");
  canvas.SetFontAngle(-55.3846f);
  EXPECT_EQ(canvas.FontEscapement(), -553);
  canvas.SetFontSize(16);
  EXPECT_EQ(canvas.FontEscapement(), 0);
  canvas.SetFontAngle(30.0f);
  canvas.SetFontBold(true);
  EXPECT_EQ(canvas.FontEscapement(), 0);
}

// Rotated text drawn through the canvas (a cached rendering) against the
// same text drawn straight with QPainter: translate to the anchor, rotate,
// draw at (0, ascent).
struct TextCase {
  const char* text;
  int points;
  bool bold;
  float degrees;
  qreal dpr;
};

class CanvasText : public ::testing::TestWithParam<TextCase> {};

TEST_P(CanvasText, MatchesDirectDrawingAtTheAnchor) {
  const TextCase c = GetParam();
  const int side = 120;
  QImage viaCanvas(side * c.dpr, side * c.dpr, QImage::Format_RGB32);
  viaCanvas.setDevicePixelRatio(c.dpr);
  viaCanvas.fill(kCream);
  QImage direct = viaCanvas.copy();
  CanvasFonts fonts;
  CachedFont& font = fonts.Get("Verdana", c.points, c.bold);
  {
    Canvas canvas(viaCanvas, fonts);
    canvas.SetBrushClear();
    canvas.SetFontName("Verdana");
    canvas.SetFontSize(c.points);
    canvas.SetFontBold(c.bold);
    canvas.SetFontAngle(c.degrees);
    canvas.TextOut(60, 60, c.text);
    canvas.TextOut(60, 60, c.text);  // second time from the cache: must land identically
  }
  {
    QPainter p(&direct);
    p.translate(60, 60);
    p.rotate(-EscapementOf(c.degrees) / 10.0);
    p.setFont(font.font());
    p.setPen(Qt::black);
    p.drawText(QPointF(0, font.ascent()), c.text);
    p.drawText(QPointF(0, font.ascent()), c.text);
  }
  int inked = 0, far = 0;
  for (int y = 0; y < direct.height(); ++y) {
    for (int x = 0; x < direct.width(); ++x) {
      const QRgb a = viaCanvas.pixel(x, y), b = direct.pixel(x, y);
      if (b != kCream) ++inked;
      const int d = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                    std::abs(qBlue(a) - qBlue(b));
      if (d > 12) ++far;
    }
  }
  EXPECT_GT(inked, 20);
  EXPECT_LE(far, inked / 50) << "of " << inked << " inked pixels";
}

INSTANTIATE_TEST_SUITE_P(
    Labels, CanvasText,
    ::testing::Values(TextCase{"13", 12, true, 0.0f, 1.0}, TextCase{"11", 12, true, -55.38f, 1.0},
                      TextCase{"7", 12, true, 137.4f, 1.0}, TextCase{"Haab 8", 16, true, -332.3f, 1.0},
                      TextCase{"12", 12, true, -200.0f, 2.0}));

TEST(Canvas, SolidBrushGivesTextAnOpaqueBox) {
  QImage image = WhiteImage(80, 40);
  CanvasFonts fonts;
  {
    Canvas canvas(image, fonts);
    canvas.SetBrushColor(qRgb(255, 255, 160));
    canvas.SetFontName("Verdana");
    canvas.SetFontSize(12);
    canvas.TextOut(10, 10, "1");
  }
  EXPECT_EQ(image.pixel(11, 11), qRgb(255, 255, 160));
  EXPECT_EQ(image.pixel(5, 5), kWhite);
}

}  // namespace
}  // namespace quoravel
