// The application icon: 64 x 64, an orange and brown star on transparency,
// and the desktop sizes made from the same drawing.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace quoravel {
namespace {

TEST(MainIcon, IsAnOrangeStarOnTransparency) {
  const QImage icon(QStringLiteral(":/MAINICON"));
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.size(), QSize(64, 64));
  ASSERT_TRUE(icon.hasAlphaChannel());
  int opaque = 0, orange = 0, dark = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const QColor c = icon.pixelColor(x, y);
      if (c.alpha() < 250) continue;
      ++opaque;
      orange += c.red() > 200 && c.green() > 110 && c.green() < 180 && c.blue() < 80;
      dark += c.red() < 140 && c.red() > c.blue();
    }
  }
  for (QPoint corner : {QPoint(0, 0), QPoint(63, 0), QPoint(0, 63), QPoint(63, 63)})
    EXPECT_EQ(icon.pixelColor(corner).alpha(), 0);
  EXPECT_GT(opaque, 64 * 64 / 4);
  EXPECT_LT(opaque, 64 * 64 * 3 / 4);  // a star, not a filled square
  EXPECT_GT(orange, 150);
  EXPECT_GT(dark, 40);  // shaded: brown faces and edges as well
}

// As the icons of a desktop theme, the star fills its canvas: its points
// reach to within a pixel or two of the edges, at every size.
TEST(DesktopIcons, EverySizeIsThereAndFilledByTheStar) {
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    const QImage icon(QStringLiteral(QUORAVEL_ASSETS_DIR "/icons/quoravel-%1.png").arg(size));
    ASSERT_EQ(icon.size(), QSize(size, size)) << size;
    QRect drawn;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        if (icon.pixelColor(x, y).alpha() >= 128) drawn |= QRect(x, y, 1, 1);
    EXPECT_GE(std::max(drawn.width(), drawn.height()), size * 9 / 10) << size << " px: the star spans " << drawn.width()
                                                                      << " x " << drawn.height();
    EXPECT_LE(std::abs(drawn.center().x() - size / 2) + std::abs(drawn.center().y() - size / 2), size / 8 + 1)
        << size << " px: the star is off centre";
  }
  EXPECT_TRUE(QFile::exists(QStringLiteral(QUORAVEL_ASSETS_DIR "/icons/quoravel.svg")));
}

// Too small for faces, the star at 16 and 24 pixels is its silhouette in one
// colour, and its six points stay points: walking round a circle through
// them meets six separate stretches of star.
TEST(DesktopIcons, TheSmallestAreAFlatSixPointedStar) {
  for (int size : {16, 24}) {
    SCOPED_TRACE(size);
    const QImage icon = QImage(QStringLiteral(QUORAVEL_ASSETS_DIR "/icons/quoravel-%1.png").arg(size))
                            .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(icon.size(), QSize(size, size));
    std::set<QRgb> colours;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        if (qAlpha(icon.pixel(x, y)) > 0) colours.insert(icon.pixel(x, y) | 0xff000000u);
    EXPECT_EQ(colours.size(), 1u) << "not one flat colour";
    constexpr int kSteps = 720;
    const double radius = 0.7 * size / 2;
    auto opaque = [&](int step) {
      const double a = 2 * M_PI * step / kSteps;
      const QPoint at(static_cast<int>(size / 2.0 + radius * std::cos(a)),
                      static_cast<int>(size / 2.0 + radius * std::sin(a)));
      return qAlpha(icon.pixel(at)) >= 128;
    };
    int points = 0;
    for (int step = 0; step < kSteps; ++step) points += opaque(step) && !opaque((step + kSteps - 1) % kSteps);
    EXPECT_EQ(points, 6);
  }
}

}  // namespace
}  // namespace quoravel
