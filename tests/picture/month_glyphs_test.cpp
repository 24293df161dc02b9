#include "picture/month_glyphs.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QStringList>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "calendar/calendar_round.h"
#include "picture/canvas.h"
#include "picture/haab_labels.h"
#include "picture/label_cache.h"
#include "picture/scene.h"

namespace quoravel {
namespace {

// A square image of one grey level, as a 4 x 4 palette bitmap or a month's
// drawing at `scale` times that size, so each month's glyph and the drawing
// it came from are known by their colour.
QByteArray GreyImage(int level, int scale = 1) {
  QImage image(4 * scale, 4 * scale, QImage::Format_Indexed8);
  image.setColorTable({qRgb(level, level, level)});
  image.fill(0);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, scale == 1 ? "BMP" : "PNG");
  return bytes;
}

int LevelOfMonth(int month) { return 10 * month + 5; }

// Serves "M_<n>" as a bitmap and "M_<n>@<k>x" as a drawing k times its size
// whose grey is the month's plus k.
struct CountingSource {
  std::map<QString, int> reads;
  std::map<QString, std::optional<QByteArray>> overrides;

  AssetBytesSource Source() {
    return [this](const QString& name) -> std::optional<QByteArray> {
      ++reads[name];
      auto it = overrides.find(name);
      if (it != overrides.end()) return it->second;
      const QStringList parts = name.mid(2).split(QLatin1Char('@'));
      const int month = parts[0].toInt() - 1;
      if (parts.size() == 1) return GreyImage(LevelOfMonth(month));
      const int scale = parts[1].chopped(1).toInt();
      return GreyImage(LevelOfMonth(month) + scale, scale);
    };
  }
};

TEST(MonthGlyphHolder, HoldsOneMonthAndLoadsOnlyWhenTheMonthChanges) {
  CountingSource source;
  MonthGlyphHolder holder(source.Source());
  // Months as the labels of a few paints meet them: Uayeb, Pop, Uayeb, Pop, Zip.
  const std::vector<int> months = {18, 18, 0, 18, 0, 0, 1, 18};
  for (int month : months) {
    const QImage& glyph = holder.GlyphOf(month);
    EXPECT_EQ(holder.LoadedMonthGlyph(), month);
    EXPECT_EQ(glyph.format(), QImage::Format_RGB32);
    const int level = LevelOfMonth(month);
    EXPECT_EQ(glyph.pixel(1, 1), qRgb(level, level, level)) << month;
  }
  // Loads at 18, 0, 18, 0, 1 and 18: every change of month, never a repeat.
  EXPECT_EQ(source.reads, (std::map<QString, int>{{"M_19", 3}, {"M_1", 2}, {"M_2", 1}}));
}

TEST(MonthGlyphHolder, FailedLoadKeepsTheHeldGlyphAndIsTriedAgain) {
  CountingSource source;
  source.overrides["M_2"] = std::nullopt;
  source.overrides["M_3"] = QByteArray("BM broken");
  MonthGlyphHolder holder(source.Source());
  holder.GlyphOf(5);
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THROW(
        {
          try {
            holder.GlyphOf(1);
          } catch (const ResourceNotFoundError& e) {
            EXPECT_STREQ(e.what(), "Resource M_2 not found");
            throw;
          }
        },
        ResourceNotFoundError);
    EXPECT_THROW(holder.GlyphOf(2), InvalidBitmapError);
    EXPECT_EQ(holder.LoadedMonthGlyph(), 5);
    const int level = LevelOfMonth(5);
    EXPECT_EQ(holder.GlyphOf(5).pixel(0, 0), qRgb(level, level, level));
  }
  EXPECT_EQ(source.reads["M_2"], 2);
  EXPECT_EQ(source.reads["M_3"], 2);
  EXPECT_EQ(source.reads["M_6"], 1);
}

TEST(MonthDrawing, EnlargedGlyphsComeFromTheNearestDrawingAtLeastAsLarge) {
  const struct {
    qreal ratio;
    int scale;
  } cases[] = {{0.5, 1}, {1.0, 1}, {1.25, 2}, {2.0, 2}, {2.5, 4}, {3.0, 4},
               {4.0, 4}, {4.5, 8}, {8.0, 8}, {12.0, 8}};
  for (const auto& c : cases) EXPECT_EQ(MonthDrawingScaleFor(c.ratio), c.scale) << c.ratio;
  EXPECT_EQ(MonthDrawingName(0, 4), QStringLiteral("M_1@4x"));
  EXPECT_EQ(MonthDrawingName(18, 8), QStringLiteral("M_19@8x"));
}

TEST(MonthGlyphHolder, AtRatioOneGivesTheBitmapAndAboveItTheDrawingKeptWhileTheRatioStays) {
  CountingSource source;
  MonthGlyphHolder holder(source.Source());
  const QImage& plain = holder.GlyphOf(3, 1.0);
  EXPECT_EQ(&plain, &holder.GlyphOf(3));
  EXPECT_EQ(plain.devicePixelRatio(), 1.0);
  EXPECT_EQ(source.reads, (std::map<QString, int>{{"M_4", 1}}));

  const struct {
    int month;
    qreal ratio;
    int scale;  // of the drawing it is made from
  } draws[] = {{3, 3.0, 4}, {5, 3.0, 4}, {3, 3.0, 4}, {3, 1.5, 2}, {3, 6.0, 8}};
  for (const auto& d : draws) {
    SCOPED_TRACE(std::to_string(d.month) + " at " + std::to_string(d.ratio));
    const QImage& glyph = holder.GlyphOf(d.month, d.ratio);
    EXPECT_EQ(holder.LoadedMonthGlyph(), d.month);
    EXPECT_EQ(glyph.devicePixelRatio(), d.ratio);
    EXPECT_EQ(glyph.size(), QSize(qRound(4 * d.ratio), qRound(4 * d.ratio)));
    EXPECT_EQ(glyph.deviceIndependentSize(), QSizeF(4, 4));
    const int level = LevelOfMonth(d.month) + d.scale;
    EXPECT_EQ(glyph.pixel(1, 1), qRgb(level, level, level));
  }
  // Each drawing read once for its ratio; the bitmaps as the months change.
  EXPECT_EQ(source.reads, (std::map<QString, int>{
                              {"M_4", 2}, {"M_6", 1}, {"M_4@4x", 1}, {"M_6@4x", 1}, {"M_4@2x", 1}, {"M_4@8x", 1}}));
}

TEST(MonthGlyphHolder, WithoutItsDrawingAnEnlargedGlyphIsItsBitmapEnlarged) {
  CountingSource source;
  source.overrides["M_4@4x"] = std::nullopt;
  source.overrides["M_5@4x"] = GreyImage(99, 3);  // not four times the bitmap
  source.overrides["M_6@4x"] = QByteArray("not a picture");
  MonthGlyphHolder holder(source.Source());
  for (int month : {3, 4, 5}) {
    const QImage& glyph = holder.GlyphOf(month, 3.0);
    EXPECT_EQ(glyph.size(), QSize(12, 12)) << month;
    EXPECT_EQ(glyph.devicePixelRatio(), 3.0) << month;
    const int level = LevelOfMonth(month);
    EXPECT_EQ(glyph.pixel(11, 11), qRgb(level, level, level)) << month;
  }
}

// The program's own month glyphs as the picture draws them: ANDed through
// the canvas onto white, the glyph's top-left at (1, 1).
QImage DrawnGlyph(MonthGlyphHolder& holder, int month, qreal ratio) {
  const QImage& glyph = holder.GlyphOf(month, ratio);
  const QSizeF logical = glyph.deviceIndependentSize() + QSizeF(2, 2);
  QImage image((logical * ratio).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  LabelCache labels;
  {
    Canvas canvas(image, labels);
    canvas.SetCopyModeAnd();
    canvas.Draw(1, 1, glyph, MonthGlyphName(month));
  }
  const int at = qRound(ratio);
  return image.copy(at, at, glyph.width(), glyph.height());
}

// The drawing at `scale` times the bitmap's size seen at `ratio`: each of its
// pixels averaged over the part of the drawing it covers.
std::vector<double> DrawingSeenAt(const QImage& drawing, int scale, qreal ratio, QSize pixels) {
  const double span = scale / ratio;  // drawing pixels per pixel seen
  auto weights = [&](int i, int n) {  // overlap of pixel i with each drawing pixel
    std::vector<double> w(n, 0.0);
    const double from = i * span, to = (i + 1) * span;
    for (int p = static_cast<int>(from); p < n && p < to; ++p) w[p] = std::min(to, p + 1.0) - std::max(from, double(p));
    return w;
  };
  std::vector<double> seen(pixels.width() * pixels.height());
  for (int y = 0; y < pixels.height(); ++y) {
    const std::vector<double> wy = weights(y, drawing.height());
    for (int x = 0; x < pixels.width(); ++x) {
      const std::vector<double> wx = weights(x, drawing.width());
      double sum = 0;
      for (int q = 0; q < drawing.height(); ++q)
        if (wy[q] > 0)
          for (int p = 0; p < drawing.width(); ++p)
            if (wx[p] > 0) sum += wx[p] * wy[q] * qGray(drawing.pixel(p, q));
      seen[y * pixels.width() + x] = sum / (span * span);
    }
  }
  return seen;
}

// Enlarged three times, a month glyph comes nearer to its drawing seen at
// that size (taken from the largest kept drawing) than the bitmap's pixels
// enlarged do; at its own size it is exactly the bitmap.
TEST(MonthGlyphsOfTheProgram, EnlargedTheyFollowTheirDrawingAtTheirOwnSizeTheyAreTheBitmap) {
  MonthGlyphHolder holder(ResourceAssetBytes);
  for (int month = 0; month < kMonthGlyphs; ++month) {
    SCOPED_TRACE(HaabNames[month]);
    const QImage bitmap = LoadMonthGlyph(ResourceAssetBytes, month);
    EXPECT_TRUE(DrawnGlyph(holder, month, 1.0) == bitmap);

    constexpr int kRatio = 3;
    const QImage drawn = DrawnGlyph(holder, month, kRatio);
    ASSERT_EQ(drawn.size(), bitmap.size() * kRatio);
    const std::optional<QByteArray> largest = ResourceAssetBytes(MonthDrawingName(month, 8));
    ASSERT_TRUE(largest);
    const std::vector<double> seen = DrawingSeenAt(QImage::fromData(*largest), 8, kRatio, drawn.size());
    double fromDrawn = 0, fromBitmap = 0;
    for (int y = 0; y < drawn.height(); ++y)
      for (int x = 0; x < drawn.width(); ++x) {
        const double truth = seen[y * drawn.width() + x];
        fromDrawn += std::abs(qGray(drawn.pixel(x, y)) - truth);
        fromBitmap += std::abs(qGray(bitmap.pixel(x / kRatio, y / kRatio)) - truth);
      }
    const double pixels = drawn.width() * drawn.height();
    EXPECT_LT(fromDrawn / pixels, fromBitmap / pixels / 2)
        << "mean grey difference from the drawing: " << fromDrawn / pixels << " drawn, " << fromBitmap / pixels
        << " the bitmap enlarged";
  }
}

// The scene draws the day's month glyph from its drawing when the picture is
// enlarged and as the bitmap at its own size: on screen ANDed onto the cream
// band, whose red is 255, so the picture's red is the glyph's; in print onto
// white, in greys.
TEST(MonthGlyphsOfTheProgram, TheSceneDrawsTheGlyphAtThePicturesRatio) {
  CalendarState state;
  SetCalendarDate(state, 2012, 12, 21);
  constexpr int kW = 984, kH = 651;
  const HaabLabelSet labels = HaabLabelsOf(state, kW, kH);
  const HaabLabelSlot* today = nullptr;
  for (int i = 0; i < labels.count; ++i)
    if (labels.labels[i].offset == 1) today = &labels.labels[i];
  ASSERT_NE(today, nullptr);
  MonthGlyphHolder holder(ResourceAssetBytes);
  for (bool print : {false, true}) {
    Scene scene;
    scene.SetStyle({.print = print});
    for (qreal ratio : {1.0, 3.0}) {
      SCOPED_TRACE(std::string(print ? "print" : "screen") + " at " + std::to_string(ratio));
      const QImage& glyph = holder.GlyphOf(today->date.month, ratio);
      const QImage picture = scene.Render(state, kW, kH, ratio);
      const QPoint at = (QPointF(today->glyph.x, today->glyph.y) * ratio).toPoint();
      int differing = 0;
      for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
          differing += qRed(picture.pixel(at + QPoint(x, y))) != qRed(glyph.pixel(x, y));
      EXPECT_EQ(differing, 0);
    }
  }
}

}  // namespace
}  // namespace quoravel
