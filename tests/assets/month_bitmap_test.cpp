// The month glyph bitmaps as Qt reads them: sizes, palette and the properties
// the Haab' band relies on when it ANDs them onto its colour.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "calendar/calendar_round.h"

namespace quoravel {
namespace {

struct MonthSize {
  int width, height;
};
constexpr MonthSize kSizes[19] = {{24, 31}, {29, 33}, {33, 34}, {33, 33}, {35, 32},
                                  {26, 36}, {33, 34}, {27, 34}, {31, 32}, {25, 33},
                                  {25, 31}, {26, 36}, {32, 35}, {31, 32}, {34, 33},
                                  {30, 34}, {29, 36}, {27, 34}, {35, 32}};

class MonthBitmap : public testing::TestWithParam<int> {
protected:
  QString Asset() const { return QStringLiteral(":/M_%1").arg(GetParam() + 1); }
  std::string Name() const { return std::string(HaabNames[GetParam()]); }
};

TEST_P(MonthBitmap, IsAGreyDrawingOnWhiteWithAWhiteBorder) {
  const QImage image(Asset());
  ASSERT_FALSE(image.isNull()) << Name();
  EXPECT_EQ(image.format(), QImage::Format_Indexed8);
  EXPECT_EQ(image.width(), kSizes[GetParam()].width);
  EXPECT_EQ(image.height(), kSizes[GetParam()].height);

  const QList<QRgb> palette = image.colorTable();
  ASSERT_EQ(palette.size(), 256);
  for (QRgb c : palette) {
    const bool grey = qRed(c) == qGreen(c) && qGreen(c) == qBlue(c);
    EXPECT_TRUE(grey || c == qRgb(160, 160, 164)) << Name() << std::hex << " colour " << c;
  }

  int white = 0, darkest = 255;
  std::set<QRgb> used;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      used.insert(c);
      white += c == qRgb(255, 255, 255);
      darkest = std::min(darkest, qGray(c));
      const bool border = x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1;
      if (border) {
        EXPECT_EQ(c, qRgb(255, 255, 255)) << Name() << " at " << x << "," << y;
      }
    }
  }
  const double share = double(white) / (image.width() * image.height());
  EXPECT_GE(share, 0.43) << Name();
  EXPECT_LE(share, 0.68) << Name();
  EXPECT_LT(darkest, 99) << Name();
  // Anti-aliased, with as many tones as the glyph's curves need and no more.
  EXPECT_GE(used.size(), 23u) << Name() << " uses " << used.size() << " colours";
  EXPECT_LE(used.size(), 35u) << Name() << " uses " << used.size() << " colours";
}

// Lines drawn on the pixel grid come out black; only the edges of curves and
// slants are grey. A line that falls across two pixels is grey in both.
TEST_P(MonthBitmap, MostOfTheDrawingIsSolidBlack) {
  const QImage image(Asset());
  ASSERT_FALSE(image.isNull()) << Name();
  int drawn = 0, black = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int grey = qGray(image.pixel(x, y));
      drawn += grey < 255;
      black += grey < 40;
    }
  }
  ASSERT_GT(drawn, 0) << Name();
  EXPECT_GE(double(black) / drawn, 0.4) << Name();
}

// The drawing a glyph is made from, kept at 2, 4 and 8 times the bitmap's
// size for pictures that draw it enlarged: greys on white with a white
// border as wide as a bitmap pixel, and, averaged back over each bitmap
// pixel, the bitmap's own drawing.
TEST_P(MonthBitmap, IsKeptAsTheSameDrawingAtTwoFourAndEightTimesItsSize) {
  const QImage bitmap(Asset());
  ASSERT_FALSE(bitmap.isNull()) << Name();
  for (int scale : {2, 4, 8}) {
    SCOPED_TRACE(Name() + " at " + std::to_string(scale) + "x");
    const QImage drawing(QStringLiteral(":/M_%1@%2x").arg(GetParam() + 1).arg(scale));
    ASSERT_FALSE(drawing.isNull());
    ASSERT_EQ(drawing.size(), bitmap.size() * scale);
    double difference = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
      for (int x = 0; x < bitmap.width(); ++x) {
        const bool border = x == 0 || y == 0 || x == bitmap.width() - 1 || y == bitmap.height() - 1;
        double sum = 0;
        for (int dy = 0; dy < scale; ++dy) {
          for (int dx = 0; dx < scale; ++dx) {
            const QRgb c = drawing.pixel(x * scale + dx, y * scale + dy);
            ASSERT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c)) << "not grey at " << x << "," << y;
            if (border) {
              ASSERT_EQ(qGray(c), 255) << "border not white at " << x << "," << y;
            }
            sum += qGray(c);
          }
        }
        difference += std::abs(sum / (scale * scale) - qGray(bitmap.pixel(x, y)));
      }
    }
    // The bitmap's greys are snapped to a palette of 32, 8 levels apart.
    EXPECT_LE(difference / (bitmap.width() * bitmap.height()), 3.0) << "mean grey difference per bitmap pixel";
  }
}

INSTANTIATE_TEST_SUITE_P(AllMonths, MonthBitmap, testing::Range(0, 19),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::string(HaabNames[info.param]);
                         });

// Total ink (darkness summed over the bitmap, in pixels of black), so the
// glyphs along the Haab' band look about equally heavy: none a blot, none
// faint beside the others.
TEST(MonthBitmaps, CarryEvenInk) {
  std::vector<double> ink;
  std::string table;
  for (int month = 0; month < 19; ++month) {
    const QImage image(QStringLiteral(":/M_%1").arg(month + 1));
    ASSERT_FALSE(image.isNull()) << HaabNames[month];
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) sum += (255 - qGray(image.pixel(x, y))) / 255.0;
    ink.push_back(sum);
    table += std::string(HaabNames[month]) + " " + std::to_string(sum) + ", ";
  }
  std::vector<double> sorted = ink;
  std::sort(sorted.begin(), sorted.end());
  const double median = sorted[sorted.size() / 2];
  ASSERT_GT(sorted.front(), 0) << table;
  EXPECT_LE(sorted.back() / sorted.front(), 1.35) << table;
  for (int month = 0; month < 19; ++month) {
    EXPECT_NEAR(ink[month] / median, 1.0, 0.15) << HaabNames[month] << ": " << table;
  }
}

TEST(MonthBitmapNames, OnlyOneToNineteenExist) {
  EXPECT_FALSE(QFile::exists(QStringLiteral(":/M_0")));
  EXPECT_FALSE(QFile::exists(QStringLiteral(":/M_20")));
}

}  // namespace
}  // namespace quoravel
