// Each canvas operation against plain QPainter drawing of the same thing,
// written out here independently, and against the pixel facts the picture
// relies on (exact colours, which edges an ellipse covers, where text lands).
#include "picture/canvas.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <sstream>
#include <vector>

#include "calendar/calendar_round.h"
#include "glyph_fixture.h"
#include "picture/gear_outline.h"
#include "picture/ring_labels.h"

namespace quoravel {
namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kCream = qRgb(255, 255, 224);
constexpr QRgb kGear = qRgb(255, 255, 160);

QImage Filled(int w, int h, QRgb colour, qreal dpr = 1.0) {
  QImage image(qRound(w * dpr), qRound(h * dpr), QImage::Format_RGB32);
  image.setDevicePixelRatio(dpr);
  image.fill(colour);
  return image;
}

QPainter& Aliased(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  return p;
}

struct PolygonCase {
  const char* name;
  std::vector<OutlinePoint> points;
};

std::vector<PolygonCase> PolygonCases() {
  std::vector<PolygonCase> cases = {
      {"square", {{5, 5}, {30, 5}, {30, 30}, {5, 30}}},
      {"pentagram", {{50, 5}, {78, 92}, {5, 37}, {95, 37}, {22, 92}}},
      {"beyond every edge", {{-20, 40}, {50, -30}, {130, 50}, {60, 140}}},
  };
  const GearOutline gear = GearOutlineOf(13, 50, 50, 40, 0.3);
  cases.push_back({"13-tooth gear", {gear.View().begin(), gear.View().end()}});
  return cases;
}

TEST(Canvas, PolygonsAreQPaintersAlternateFillWithABlackOutline) {
  for (const PolygonCase& c : PolygonCases()) {
    for (bool solid : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (solid ? " solid" : " clear"));
      QImage viaCanvas = Filled(100, 100, kWhite);
      QImage plain = viaCanvas.copy();
      LabelCache labels;
      {
        Canvas canvas(viaCanvas, labels);
        canvas.SetBrushColor(kGear);
        if (!solid) canvas.SetBrushClear();
        canvas.Polygon(c.points);
      }
      {
        QPainter p(&plain);
        Aliased(p).setBrush(solid ? QBrush(QColor::fromRgb(kGear)) : QBrush(Qt::NoBrush));
        std::vector<QPoint> qt;
        for (const OutlinePoint& o : c.points) qt.emplace_back(o.x, o.y);
        p.drawPolygon(qt.data(), static_cast<int>(qt.size()), Qt::OddEvenFill);
      }
      EXPECT_TRUE(viaCanvas == plain);
    }
  }
}

// A band is drawn once where the scene used to fill its inside twice; the
// pixels must be those of the outer outline filled and the inner one filled
// white over it, for the ring and for the Haab' arcs at any ratio.
TEST(Canvas, BandIsTheOuterOutlineWithTheInnerFilledWhiteOverIt) {
  const struct {
    const char* name;
    GearOutline outer, inner;
  } bands[] = {
      {"ring", GearOutlineOf(20, 342, 325, 240, 0.37), GearOutlineOf(20, 342, 325, 200, 0.37)},
      {"Haab' arcs", GearArcOutlineOf(360, 4654, 325, 4080, -0.2, 984, 651),
       GearArcOutlineOf(360, 4654, 325, 3970, -0.2, 984, 651)},
  };
  for (const auto& band : bands) {
    for (qreal dpr : {1.0, 2.0, 1.5}) {
      for (bool solid : {true, false}) {
        SCOPED_TRACE(std::string(band.name) + " at " + std::to_string(dpr) + (solid ? " solid" : " clear"));
        QImage viaBand = Filled(984, 651, kWhite, dpr);
        QImage twoFills = viaBand.copy();
        LabelCache labels;
        {
          Canvas canvas(viaBand, labels);
          canvas.SetBrushColor(kGear);
          if (!solid) canvas.SetBrushClear();
          canvas.Band(band.outer.View(), band.inner.View());
        }
        {
          Canvas canvas(twoFills, labels);
          canvas.SetBrushColor(kGear);
          if (!solid) canvas.SetBrushClear();
          canvas.Polygon(band.outer.View());
          canvas.SetBrushColor(kWhite);
          canvas.Polygon(band.inner.View());
        }
        EXPECT_TRUE(viaBand == twoFills);
      }
    }
  }
}

TEST(Canvas, PolygonColoursAreExactAndCrossedRegionsStayOpen) {
  QImage image = Filled(100, 100, kWhite);
  LabelCache labels;
  {
    Canvas canvas(image, labels);
    canvas.SetBrushColor(kGear);
    canvas.Polygon(PolygonCases()[1].points);  // the pentagram
  }
  EXPECT_EQ(image.pixel(50, 55), kWhite);  // the inner pentagon, crossed twice
  EXPECT_EQ(image.pixel(50, 20), kGear);   // a point of the star
  EXPECT_EQ(image.pixel(50, 5), kBlack);   // its tip, on the outline
}

TEST(Canvas, EllipseExcludesItsRightAndBottomEdges) {
  // (x - 10, y - 10, x + 11, y + 11) is a disc 21 pixels across centred on (x, y).
  for (bool solid : {true, false}) {
    QImage image = Filled(60, 60, kWhite);
    LabelCache labels;
    {
      Canvas canvas(image, labels);
      canvas.SetBrushColor(kGear);
      if (!solid) canvas.SetBrushClear();
      canvas.Ellipse(20, 20, 41, 41);
    }
    const int x = 30, y = 30;
    for (QPoint rim : {QPoint(x - 10, y), QPoint(x + 10, y), QPoint(x, y - 10), QPoint(x, y + 10)}) {
      EXPECT_EQ(image.pixel(rim), kBlack) << rim.x() << "," << rim.y();
    }
    for (QPoint out : {QPoint(x - 11, y), QPoint(x + 11, y), QPoint(x, y - 11), QPoint(x, y + 11)}) {
      EXPECT_EQ(image.pixel(out), kWhite) << out.x() << "," << out.y();
    }
    EXPECT_EQ(image.pixel(x, y), solid ? kGear : kWhite);
  }
}

TEST(Canvas, BitmapCombinesByBitwiseAndOnlyAfterSwitching) {
  QImage glyph;
  ASSERT_TRUE(glyph.loadFromData(testing::FixtureGlyphBmp(), "BMP"));
  QImage image = Filled(20, 10, kCream);
  LabelCache labels;
  {
    Canvas canvas(image, labels);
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

// On a scaled canvas a named bitmap comes from a kept copy at that scale:
// the same pixels as the bitmap scaled by the painter, on a striped ground
// (so the AND shows), at whole and fractional scales, from any first
// device pixel; and a copy that cannot reach the image is not made.
TEST(Canvas, ANamedBitmapOnAScaledCanvasIsTheBitmapScaledByThePainter) {
  QImage glyph;
  ASSERT_TRUE(glyph.loadFromData(testing::FixtureGlyphBmp(), "BMP"));
  const auto striped = [](qreal dpr) {
    QImage image = Filled(60, 40, kCream, dpr);
    for (int y = 0; y < image.height(); y += 3) {
      std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width(), kGear);
    }
    return image;
  };
  LabelCache labels;
  for (const qreal dpr : {1.5, 1576.0 / 984.0, 2.0, 3.23502}) {
    for (const QPoint origin : {QPoint(0, 0), QPoint(7, 3)}) {
      QImage kept = striped(dpr), direct = striped(dpr);
      for (QImage* image : {&kept, &direct}) {
        LabelCache own;
        Canvas canvas(*image, image == &kept ? labels : own, origin);
        canvas.SetCopyModeAnd();
        for (const QPoint at : {QPoint(3, 2), QPoint(17, 5), QPoint(30, 11)}) {
          canvas.Draw(at.x(), at.y(), glyph, image == &kept ? QStringLiteral("fixture") : QString());
        }
      }
      EXPECT_TRUE(kept == direct) << dpr << " from " << origin.x() << "," << origin.y();
    }
  }
  const qint64 rendered = labels.rendered();
  QImage image = striped(3.0);
  {
    Canvas canvas(image, labels, QPoint(5000, 5000));
    canvas.SetCopyModeAnd();
    canvas.Draw(10, 10, glyph, QStringLiteral("fixture"));
  }
  EXPECT_EQ(labels.rendered(), rendered) << "a bitmap far off the image was scaled";
}

TEST(Canvas, FontChangesAreUprightAndPointsBecomePixels) {
  const struct {
    int points, pixels;
  } sizes[] = {{12, 16}, {14, 19}, {16, 21}, {24, 32}, {26, 35}};
  for (const auto& s : sizes) EXPECT_EQ(PixelSizeOfPoints(s.points), s.pixels) << s.points;

  QImage image = Filled(10, 10, kWhite);
  LabelCache labels;
  Canvas canvas(image, labels);
  canvas.SetFontName("Verdana");
  canvas.SetFontAngle(-55.3846f);
  EXPECT_EQ(canvas.FontEscapement(), -553);
  canvas.SetFontSize(16);
  EXPECT_EQ(canvas.FontEscapement(), 0);
  canvas.SetFontAngle(30.0f);
  canvas.SetFontBold(true);
  EXPECT_EQ(canvas.FontEscapement(), 0);
}

// Text through the canvas against QPainter told the rule directly: translate
// to the anchor, rotate by the escapement, draw from (0, ascent). Rotated
// labels come from the label cache, so they are drawn twice: the second time
// from a kept image, which must land on exactly the same pixels.
struct TextCase {
  const char* family;
  const char* text;
  int points;
  bool bold;
  float degrees;
  qreal dpr;
  int at = 60;  // the anchor, logical pixels: at a scale that is not whole, not a whole device pixel
};

void PrintTo(const TextCase& c, std::ostream* os) {
  *os << c.family << " '" << c.text << "' " << c.degrees << " deg at " << c.dpr << " from " << c.at;
}

QFont FontOf(const TextCase& c) {
  QFont font(QString::fromLatin1(c.family));
  font.setPixelSize(PixelSizeOfPoints(c.points));
  font.setWeight(c.bold ? QFont::Bold : QFont::Normal);
  return font;
}

// The case's text written `times` over through the canvas, and told to
// QPainter directly by the rule.
void WriteViaCanvas(QImage& image, LabelCache& labels, const TextCase& c, int times) {
  Canvas canvas(image, labels);
  canvas.SetBrushClear();
  canvas.SetFontName(FontOf(c).family());
  canvas.SetFontSize(c.points);
  canvas.SetFontBold(c.bold);
  canvas.SetFontAngle(c.degrees);
  for (int i = 0; i < times; ++i) canvas.TextOut(c.at, c.at, QString::fromUtf8(c.text));
}

void WriteViaQPainter(QImage& image, const TextCase& c, int times) {
  const QFont font = FontOf(c);
  QPainter p(&image);
  p.translate(c.at, c.at);
  p.rotate(-EscapementOf(c.degrees) / 10.0);
  p.setFont(font);
  p.setPen(Qt::black);
  const qreal ascent = QFontMetricsF(font).ascent();
  for (int i = 0; i < times; ++i) p.drawText(QPointF(0, ascent), QString::fromUtf8(c.text));
}

class CanvasText : public ::testing::TestWithParam<TextCase> {};

TEST_P(CanvasText, EqualsQPainterTurnedAboutTheTopLeftOfTheCell) {
  const TextCase c = GetParam();
  QImage viaCanvas = Filled(120, 120, kCream, c.dpr);
  QImage plain = viaCanvas.copy();
  LabelCache labels;
  WriteViaCanvas(viaCanvas, labels, c, 2);
  WriteViaQPainter(plain, c, 2);
  int inked = 0;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x) inked += plain.pixel(x, y) != kCream;
  EXPECT_GT(inked, 20) << "nothing was drawn";
  EXPECT_TRUE(viaCanvas == plain);
}

INSTANTIATE_TEST_SUITE_P(
    Labels, CanvasText,
    ::testing::Values(TextCase{"Verdana", "13", 12, true, 0.0f, 1.0},
                      TextCase{"Verdana", "11", 12, true, -55.38f, 1.0},
                      TextCase{"Verdana", "7", 12, true, 137.4f, 1.0},
                      TextCase{"Verdana", "Haab 8", 16, true, -332.3f, 1.0},
                      TextCase{"Verdana", "12", 12, true, -200.0f, 2.0},
                      TextCase{"Verdana", "5", 12, true, 61.7f, 1.5},
                      TextCase{"Verdana", "5", 12, true, 61.7f, 1.5, 41},
                      TextCase{"Verdana", "10", 12, true, -147.7f, 1576.0 / 984.0, 37},
                      TextCase{"Vexlo04d", "v", 24, false, 0.0f, 3.25, 23},
                      TextCase{"Verdana", "9", 12, true, -3600.0f, 1.0},
                      TextCase{"Vexlo04d", "\u00a0", 24, false, -234.0f, 1.0},
                      TextCase{"Vexlo04d", "v", 24, false, 90.0f, 2.0}));

// How much ink an image holds (the darkness of its pixels summed) and where
// its middle lies, in device pixels.
struct Ink {
  double amount = 0.0;
  QPointF middle;
};

Ink InkOf(const QImage& image) {
  Ink ink;
  QPointF weighted;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const double dark = 255 - qGray(image.pixel(x, y));
      ink.amount += dark;
      weighted += QPointF(x, y) * dark;
    }
  }
  if (ink.amount > 0) ink.middle = weighted / ink.amount;
  return ink;
}

// Labels larger than Qt's glyph cache turned at the angles of a full screen
// and of a zoomed view: turned from a kept upright image, they may soften by
// a fraction of a pixel against QPainter's outline, but hold the same ink in
// the same place, the first time and from the cache alike.
TEST(Canvas, LargeTurnedLabelsHoldQPaintersInkWhereQPainterPutsIt) {
  const TextCase cases[] = {
      {"Vexlo04d", "v", 24, false, 33.0f, 3.23502, 23},  {"Vexlo04d", "\u00a5", 24, false, -128.25f, 3.23502, 23},
      {"Vexlo04d", "x", 24, false, 171.0f, 3.3, 29}, {"Vexlo04d", "v", 24, false, -61.9f, 7.9, 11},
      {"Verdana", "12", 12, true, 47.1f, 7.9, 13},
  };
  for (const TextCase& c : cases) {
    std::ostringstream name;
    PrintTo(c, &name);
    SCOPED_TRACE(name.str());
    QImage plain = Filled(64, 64, kWhite, c.dpr);
    WriteViaQPainter(plain, c, 1);
    const Ink expected = InkOf(plain);
    ASSERT_GT(expected.amount, 255.0 * 200) << "nothing was drawn";

    LabelCache labels;
    for (const char* time : {"rendered", "kept"}) {
      SCOPED_TRACE(time);
      QImage viaCanvas = Filled(64, 64, kWhite, c.dpr);
      WriteViaCanvas(viaCanvas, labels, c, 1);
      const Ink drawn = InkOf(viaCanvas);
      EXPECT_NEAR(drawn.amount / expected.amount, 1.0, 0.02);
      EXPECT_NEAR(drawn.middle.x(), expected.middle.x(), 0.1);
      EXPECT_NEAR(drawn.middle.y(), expected.middle.y(), 0.1);
      // Softer edges, no shifted or missing strokes: few pixels far apart.
      int farApart = 0, inked = 0;
      for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
          const int a = qGray(plain.pixel(x, y)), b = qGray(viaCanvas.pixel(x, y));
          inked += a < 128;
          farApart += std::abs(a - b) > 96;
        }
      }
      EXPECT_LT(farApart, inked / 100 + 1) << farApart << " of " << inked << " inked pixels";
    }
  }
}

TEST(Canvas, SolidBrushGivesTextAnOpaqueBox) {
  QImage image = Filled(80, 40, kWhite);
  LabelCache labels;
  {
    Canvas canvas(image, labels);
    canvas.SetBrushColor(kGear);
    canvas.SetFontName("Verdana");
    canvas.SetFontSize(12);
    canvas.TextOut(10, 10, "1");
  }
  EXPECT_EQ(image.pixel(11, 11), kGear);
  EXPECT_EQ(image.pixel(5, 5), kWhite);
}

// Labels at every angle of a long simulation: the cache holds no more bytes
// than its budget, and a label it had to drop is drawn the same when it is
// rendered again.
TEST(LabelCache, StaysWithinItsBudgetAndRendersDroppedLabelsAlike) {
  QFont font(QStringLiteral("Verdana"));
  font.setPixelSize(16);
  font.setBold(true);
  const qreal ascent = QFontMetricsF(font).ascent();
  constexpr qsizetype kBudget = 64 << 10;
  LabelCache labels(kBudget);
  const QImage first = labels.Get(font, ascent, "13", -553, 1).ink.copy();
  for (std::int32_t escapement = 0; escapement < 3600; escapement += 3) {
    labels.Get(font, ascent, QString::number(escapement % 13 + 1), escapement, 1);
    ASSERT_LE(labels.bytes(), kBudget);
  }
  EXPECT_GT(labels.count(), 10);
  EXPECT_TRUE(labels.Get(font, ascent, "13", -553 + 3600, 1).ink == first);
}

// Zooming draws at a new ratio each step; the labels of a ratio two steps
// back are let go, while the two last drawn (a zoomed picture and the
// read-outs at the window's own ratio) stay kept.
TEST(LabelCache, KeepsLabelsOfTheTwoRatiosLastDrawnOnly) {
  QImage glyph;
  ASSERT_TRUE(glyph.loadFromData(testing::FixtureGlyphBmp(), "BMP"));
  LabelCache labels;
  const auto draw = [&](qreal dpr) { labels.Bitmap(QStringLiteral("fixture"), glyph, dpr, {}); };
  draw(1.0);
  draw(2.0);
  EXPECT_EQ(labels.count(), 2);
  draw(3.0);
  EXPECT_EQ(labels.count(), 2) << "the ratio-1 copy outlived two newer ratios";
  const qint64 rendered = labels.rendered();
  draw(2.0);
  draw(3.0);
  draw(2.0);
  EXPECT_EQ(labels.rendered(), rendered) << "a label of the two last ratios was drawn anew";
  draw(1.0);
  EXPECT_EQ(labels.rendered(), rendered + 1);
  EXPECT_EQ(labels.count(), 2);
}

}  // namespace
}  // namespace quoravel
