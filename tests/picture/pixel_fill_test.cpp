// The direct fills against QPainter's aliased raster engine: the same shapes
// must set exactly the same pixels.
#include "picture/pixel_fill.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPoint>
#include <random>
#include <vector>

#include "calendar/calendar_round.h"
#include "picture/gear_outline.h"
#include "picture/scene_layout.h"

namespace quoravel {
namespace {

constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kFill = qRgb(255, 255, 160);
constexpr QRgb kRim = qRgb(0, 0, 0);

QImage WhiteImage(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(kWhite);
  return image;
}

QImage QtPolygon(int w, int h, std::span<const OutlinePoint> points) {
  QImage image = WhiteImage(w, h);
  std::vector<QPoint> qt;
  for (const OutlinePoint& p : points) qt.emplace_back(p.x, p.y);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgb(kFill));
  painter.drawPolygon(qt.data(), static_cast<int>(qt.size()), Qt::OddEvenFill);
  return image;
}

QImage OwnPolygon(int w, int h, std::span<const OutlinePoint> points) {
  QImage image = WhiteImage(w, h);
  FillPolygonOddEven(image, points, kFill);
  return image;
}

int DifferentPixels(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
  return count;
}

TEST(PixelFill, GearOutlinesOfTheSceneMatchQPainter) {
  constexpr int kW = 984, kH = 651;
  const SceneLayout layout = SceneLayoutOf(kW, kH);
  for (double g : {0.0, -1.0, -2.7, -kPi / 80.0 * 13.0, -40.0}) {
    SCOPED_TRACE(g);
    const GearOutline outlines[] = {
        GearOutlineOf(20, layout.ring.x, layout.ring.y, kRingOuterRadius, g + kPi / 40.0),
        GearOutlineOf(20, layout.ring.x, layout.ring.y, kRingInnerRadius, g + kPi / 40.0),
        GearOutlineOf(13, layout.gear.x, layout.gear.y, kGearRadius, g * 20.0 / 13.0 + kPi / 26.0),
        GearArcOutlineOf(360, layout.haab.x, layout.haab.y, kHaabOuterRadius, -g / 18.0 - kPi / 80.0,
                         kW, kH),
        GearArcOutlineOf(360, layout.haab.x, layout.haab.y, kHaabInnerRadius, -g / 18.0 - kPi / 80.0,
                         kW, kH),
    };
    for (const GearOutline& o : outlines) {
      EXPECT_EQ(DifferentPixels(OwnPolygon(kW, kH, o.View()), QtPolygon(kW, kH, o.View())), 0);
    }
  }
}

// Random polygons of crossing edges, many reaching past every side of the
// image, so shallow and steep edges, shared columns and clipping all occur.
TEST(PixelFill, RandomPolygonsMatchQPainter) {
  std::mt19937 random(20121221);
  constexpr int kW = 97, kH = 61;
  for (int trial = 0; trial < 400; ++trial) {
    std::uniform_int_distribution<int> count(3, trial % 4 == 0 ? 40 : 8);
    const int spread = trial % 3 == 0 ? 60 : 15;
    std::uniform_int_distribution<int> xs(-spread, kW + spread);
    std::uniform_int_distribution<int> ys(-spread, kH + spread);
    std::vector<OutlinePoint> points(static_cast<std::size_t>(count(random)));
    for (OutlinePoint& p : points) p = {xs(random), ys(random)};
    SCOPED_TRACE(trial);
    ASSERT_EQ(DifferentPixels(OwnPolygon(kW, kH, points), QtPolygon(kW, kH, points)), 0);
  }
}

TEST(PixelFill, DegeneratePolygonsDrawNothing) {
  const std::vector<std::vector<OutlinePoint>> shapes = {
      {}, {{3, 3}}, {{3, 3}, {20, 15}}, {{2, 5}, {30, 5}, {12, 5}}, {{4, 2}, {4, 30}, {4, 9}}};
  for (const auto& shape : shapes) {
    EXPECT_EQ(DifferentPixels(OwnPolygon(40, 40, shape), WhiteImage(40, 40)), 0);
  }
}

struct EllipseCase {
  int x, y, w, h;
};

class PixelEllipse : public ::testing::TestWithParam<EllipseCase> {};

TEST_P(PixelEllipse, MatchesQPainterFilledAndOutlined) {
  const EllipseCase c = GetParam();
  for (bool filled : {true, false}) {
    QImage qt = WhiteImage(90, 70);
    {
      QPainter painter(&qt);
      painter.setRenderHint(QPainter::Antialiasing, false);
      painter.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
      painter.setBrush(filled ? QBrush(QColor::fromRgb(kFill)) : QBrush(Qt::NoBrush));
      painter.drawEllipse(QRectF(c.x, c.y, c.w, c.h));
    }
    QImage own = WhiteImage(90, 70);
    DrawMidpointEllipse(own, c.x, c.y, c.w, c.h, filled, kFill, kRim);
    EXPECT_EQ(DifferentPixels(own, qt), 0) << (filled ? "filled" : "outline only");
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PixelEllipse,
                         ::testing::Values(EllipseCase{20, 20, 20, 20}, EllipseCase{5, 4, 60, 60},
                                           EllipseCase{10, 10, 1, 1}, EllipseCase{10, 10, 2, 3},
                                           EllipseCase{7, 9, 37, 21}, EllipseCase{3, 30, 80, 11},
                                           EllipseCase{30, 2, 13, 64}, EllipseCase{-15, -10, 50, 40},
                                           EllipseCase{60, 45, 45, 38}, EllipseCase{-5, 20, 100, 30}));

}  // namespace
}  // namespace quoravel
