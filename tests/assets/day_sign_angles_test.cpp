// The day signs as the ring and a large window show them: turned off the
// pixel grid their lines keep a dark core, and enlarged no line falls apart
// into loose dots.
//
// Each sign is drawn as QPainter draws text, at the given pixel size, turned
// about the middle of its square as the ring turns it. What all twenty share
// (the frame, the pedestal) and its anti-aliased fringe is left out, so the
// figures speak of the drawings inside.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <string>
#include <vector>

#include "calendar/calendar_round.h"
#include "picture/glyph_font.h"
#include "tests/assets/day_sign_table.h"

namespace quoravel {
namespace {

QImage DrawnSign(char16_t code, int pixels, double degrees) {
  const int side = pixels * 56 / 32;
  QImage image(side, side, QImage::Format_Grayscale8);
  image.fill(255);
  QFont font(GlyphFontFamily());
  font.setPixelSize(pixels);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setFont(font);
  p.setPen(Qt::black);
  p.translate(side / 2.0, side / 2.0);
  p.rotate(degrees);
  p.translate(-side / 2.0, -side / 2.0);
  p.drawText(QPoint(pixels / 4, pixels / 8 + QFontMetrics(font).ascent()), QString(QChar(code)));
  p.end();
  return image;
}

int GreyAt(const QImage& image, int x, int y) { return image.constScanLine(y)[x]; }

// True where a sign's own drawing may lie: away from the ink that every sign
// carries, and from the pixels touching it.
std::vector<char> OwnArea(const std::vector<QImage>& images) {
  const int w = images.front().width(), h = images.front().height();
  std::vector<char> shared(w * h, 1);
  for (const QImage& image : images)
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) shared[y * w + x] &= GreyAt(image, x, y) < 224;
  std::vector<char> own(w * h, 1);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx >= 0 && ny >= 0 && nx < w && ny < h && shared[ny * w + nx]) own[y * w + x] = 0;
        }
  return own;
}

class DaySignAngles : public testing::Test {
 protected:
  static void SetUpTestSuite() { LoadEmbeddedFont(); }
  static void TearDownTestSuite() {
    QFontDatabase::removeApplicationFont(FontHandle);
    FontHandle = kNullFontHandle;
  }
  static std::vector<QImage> AllSigns(int pixels, double degrees) {
    std::vector<QImage> images;
    for (const auto& entry : test::kDaySignCodes) images.push_back(DrawnSign(entry.codePoint, pixels, degrees));
    return images;
  }
};

class TurnedDaySign : public DaySignAngles, public testing::WithParamInterface<int> {};

// A line of 1.5 pixels turned 45 degrees is dark (below grey 96) in about
// 58 % of the pixels it touches; a line of one pixel in about 45 %.
TEST_P(TurnedDaySign, KeepsMostOfItsInkDark) {
  ASSERT_NE(FontHandle, kNullFontHandle);
  const std::vector<QImage> images = AllSigns(32, GetParam());
  const std::vector<char> own = OwnArea(images);
  for (std::size_t i = 0; i < images.size(); ++i) {
    const QImage& image = images[i];
    int inked = 0, dark = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        if (!own[y * image.width() + x]) continue;
        inked += GreyAt(image, x, y) < 192;
        dark += GreyAt(image, x, y) < 96;
      }
    ASSERT_GT(inked, 0) << TzolkinNames[test::kDaySignCodes[i].sign];
    EXPECT_GE(double(dark) / inked, 0.58)
        << TzolkinNames[test::kDaySignCodes[i].sign] << ": " << dark << " of " << inked << " inked pixels dark";
  }
}

INSTANTIATE_TEST_SUITE_P(AsTheRingTurnsThem, TurnedDaySign, testing::Values(30, 45));

// Pieces of ink (grey below 128, neighbours along edges and corners joined)
// and the size of each, in pixels.
std::vector<int> InkPieces(const QImage& image) {
  const int w = image.width(), h = image.height();
  std::vector<char> seen(w * h, 0);
  std::vector<int> sizes;
  for (int start = 0; start < w * h; ++start) {
    if (seen[start] || GreyAt(image, start % w, start / w) >= 128) continue;
    int size = 0;
    std::vector<int> todo{start};
    seen[start] = 1;
    while (!todo.empty()) {
      const int at = todo.back();
      todo.pop_back();
      ++size;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = at % w + dx, ny = at / w + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[ny * w + nx]) continue;
          if (GreyAt(image, nx, ny) >= 128) continue;
          seen[ny * w + nx] = 1;
          todo.push_back(ny * w + nx);
        }
    }
    sizes.push_back(size);
  }
  return sizes;
}

TEST_F(DaySignAngles, EnlargedNoLineFallsApartIntoSpecks) {
  ASSERT_NE(FontHandle, kNullFontHandle);
  for (const auto& entry : test::kDaySignCodes) {
    for (int size : InkPieces(DrawnSign(entry.codePoint, 64, 0)))
      EXPECT_GT(size, 6) << TzolkinNames[entry.sign] << " at 64 pixels has a speck of " << size << " pixels";
  }
}

}  // namespace
}  // namespace quoravel
