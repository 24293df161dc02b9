// The day signs at the size the ring draws them: the shared frame is two
// lines with a light gap on all four sides, upright and turned, the inside
// leaves room for the drawing, the drawings are crisp where they are drawn
// upright at a whole pixel, and the twenty carry about the same amount of
// ink, so the ring reads evenly.
//
// The frame is found from the font alone: it is the ink all twenty glyphs
// share. Its measures are taken on the outlines at kFine samples per pixel of
// the ring's size, then checked in the glyphs as QPainter draws them there.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRect>
#include <QRawFont>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "calendar/calendar_round.h"
#include "picture/glyph_font.h"
#include "tests/assets/day_sign_table.h"

namespace quoravel {
namespace {

constexpr int kRingPixels = 32;  // the ring's 24 points at 96 pixels per inch
constexpr int kFine = 8;         // outline samples per ring pixel

// A glyph's outline sampled without anti-aliasing: true where it is inked.
// Sample (x, y) lies at (x - kOriginX, y - kOriginY) / kFine ring pixels from
// the glyph's baseline origin, y downward.
constexpr int kOriginX = 16;
constexpr int kOriginY = 40 * kFine;
struct Samples {
  static constexpr int kWidth = 36 * kFine;
  static constexpr int kHeight = 46 * kFine;
  std::vector<char> inked = std::vector<char>(kWidth * kHeight, 0);
  bool At(int x, int y) const {
    return x >= 0 && y >= 0 && x < kWidth && y < kHeight && inked[y * kWidth + x];
  }
};

Samples Sample(const QRawFont& fine, char16_t code) {
  const quint32 glyph = fine.glyphIndexesForString(QString(QChar(code))).value(0);
  QImage image(Samples::kWidth, Samples::kHeight, QImage::Format_Grayscale8);
  image.fill(255);
  QPainter p(&image);
  p.translate(kOriginX, kOriginY);
  p.fillPath(fine.pathForGlyph(glyph), Qt::black);
  p.end();
  Samples s;
  for (int y = 0; y < Samples::kHeight; ++y)
    for (int x = 0; x < Samples::kWidth; ++x) s.inked[y * Samples::kWidth + x] = image.pixelColor(x, y).value() < 128;
  return s;
}

// Alternating runs of ink and no ink met walking from (x, y) by (dx, dy),
// in samples; the first run is of whatever lies at the start.
std::vector<int> RunsFrom(const Samples& s, int x, int y, int dx, int dy) {
  std::vector<int> runs;
  bool current = s.At(x, y);
  int length = 0;
  for (; x >= 0 && y >= 0 && x < Samples::kWidth && y < Samples::kHeight; x += dx, y += dy) {
    if (s.At(x, y) != current) {
      runs.push_back(length);
      current = !current;
      length = 0;
    }
    ++length;
  }
  runs.push_back(length);
  return runs;
}

// One side of the frame seen from the middle of the inside: the distances,
// in ring pixels, at which the inner line, the gap and the outer line begin
// and where the outer line ends.
struct Side {
  const char* name;
  int dx, dy;
  double inner = 0, gap = 0, outer = 0, end = 0;
};

struct Frame {
  bool found = false;
  std::string why;
  int centreX = 0, centreY = 0;  // in samples
  std::array<Side, 4> sides{{{"right", 1, 0}, {"left", -1, 0}, {"bottom", 0, 1}, {"top", 0, -1}}};
  std::vector<char> inside;      // samples enclosed by the inner line
};

struct Sign {
  std::string name;
  char16_t code;
  Samples samples;
};

class DaySignFrame : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    LoadEmbeddedFont();
    QFile file(QStringLiteral(":/TFONT"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QRawFont fine(file.readAll(), kRingPixels * kFine);
    ASSERT_TRUE(fine.isValid());
    signs_ = new std::vector<Sign>;
    for (const auto& [sign, code] : test::kDaySignCodes)
      signs_->push_back({std::string(TzolkinNames[sign]), code, Sample(fine, code)});
    frame_ = new Frame(FindFrame(*signs_));
  }
  static void TearDownTestSuite() {
    QFontDatabase::removeApplicationFont(FontHandle);
    FontHandle = kNullFontHandle;
    delete signs_;
    delete frame_;
  }

  static Frame FindFrame(const std::vector<Sign>& signs) {
    Samples shared;
    for (std::size_t i = 0; i < shared.inked.size(); ++i) {
      shared.inked[i] = std::all_of(signs.begin(), signs.end(),
                                    [i](const Sign& s) { return s.samples.inked[i] != 0; });
    }
    Frame f;
    int left = Samples::kWidth, right = -1;
    for (int y = 0; y < Samples::kHeight; ++y)
      for (int x = 0; x < Samples::kWidth; ++x)
        if (shared.At(x, y)) left = std::min(left, x), right = std::max(right, x);
    if (right < 0) {
      f.why = "the signs share no ink";
      return f;
    }
    // Down the middle from above: outside, outer line, gap, inner line, inside.
    f.centreX = (left + right) / 2;
    const std::vector<int> down = RunsFrom(shared, f.centreX, 0, 0, 1);
    if (down.size() < 6) {
      f.why = "no double outline across the top";
      return f;
    }
    f.centreY = down[0] + down[1] + down[2] + down[3] + down[4] / 2;
    for (Side& side : f.sides) {
      const std::vector<int> runs = RunsFrom(shared, f.centreX, f.centreY, side.dx, side.dy);
      if (runs.size() < 5) {
        f.why = std::string("no double outline on the ") + side.name;
        return f;
      }
      side.inner = runs[0] / double(kFine);
      side.gap = side.inner + runs[1] / double(kFine);
      side.outer = side.gap + runs[2] / double(kFine);
      side.end = side.outer + runs[3] / double(kFine);
    }
    // The inside: what the walk reaches from the centre without crossing ink.
    f.inside.assign(shared.inked.size(), 0);
    std::vector<int> todo{f.centreY * Samples::kWidth + f.centreX};
    f.inside[todo.front()] = 1;
    while (!todo.empty()) {
      const int at = todo.back();
      todo.pop_back();
      const int x = at % Samples::kWidth, y = at / Samples::kWidth;
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= Samples::kWidth || ny >= Samples::kHeight) {
          f.why = "the inner line does not close";
          return f;
        }
        const int next = ny * Samples::kWidth + nx;
        if (!shared.inked[next] && !f.inside[next]) {
          f.inside[next] = 1;
          todo.push_back(next);
        }
      }
    }
    f.found = true;
    return f;
  }

  static std::vector<Sign>* signs_;
  static Frame* frame_;
};

std::vector<Sign>* DaySignFrame::signs_ = nullptr;
Frame* DaySignFrame::frame_ = nullptr;

TEST_F(DaySignFrame, HasTwoLinesAndAGapWideEnoughForTheRingSize) {
  ASSERT_TRUE(frame_->found) << frame_->why;
  for (const Side& side : frame_->sides) {
    SCOPED_TRACE(side.name);
    EXPECT_GE(side.outer - side.gap, 1.5) << "gap between the lines, pixels";
    EXPECT_GE(side.gap - side.inner, 1.0) << "inner line, pixels";
    EXPECT_GE(side.end - side.outer, 1.0) << "outer line, pixels";
  }
  // The drawing area inside the inner line.
  const auto& s = frame_->sides;
  EXPECT_GE(s[0].inner + s[1].inner, 18.0) << "inside width, pixels";
  EXPECT_GE(s[2].inner + s[3].inner, 18.0) << "inside height, pixels";
}

// Greys along the normal of each side of one sign drawn as the ring draws it:
// the darkest pixel of each line and the lightest of the gap between them.
struct SideGreys {
  int inner = 255, gap = 0, outer = 255;
};

class TurnedDaySignFrame : public DaySignFrame, public testing::WithParamInterface<int> {};

TEST_P(TurnedDaySignFrame, ShowsTwoLinesWithALightGapOnEverySide) {
  ASSERT_TRUE(frame_->found) << frame_->why;
  ASSERT_NE(FontHandle, kNullFontHandle);
  const int degrees = GetParam();  // counterclockwise, as the ring's escapement
  QFont font(QString::fromLatin1(kGlyphFontFamily));
  font.setPixelSize(kRingPixels);
  // The frame's centre, in ring pixels from the glyph's baseline origin.
  const QPointF centre((frame_->centreX - kOriginX) / double(kFine),
                       (frame_->centreY - kOriginY) / double(kFine));
  constexpr int kSize = 64;
  const QTransform toImage = QTransform::fromTranslate(kSize / 2.0, kSize / 2.0).rotate(-degrees);
  for (const Sign& sign : *signs_) {
    QImage image(kSize, kSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setTransform(toImage);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(-centre, QString(QChar(sign.code)));
    p.end();
    auto grey = [&](const Side& side, double distance) {
      const QPointF at = toImage.map(QPointF(side.dx * distance, side.dy * distance));
      return qGray(image.pixel(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))));
    };
    for (const Side& side : frame_->sides) {
      SideGreys g;
      for (double d = side.inner; d <= side.gap; d += 0.125) g.inner = std::min(g.inner, grey(side, d));
      for (double d = side.gap + 0.25; d <= side.outer - 0.25; d += 0.125) g.gap = std::max(g.gap, grey(side, d));
      for (double d = side.outer; d <= side.end; d += 0.125) g.outer = std::min(g.outer, grey(side, d));
      SCOPED_TRACE(sign.name + ", " + side.name + " side, turned " + std::to_string(degrees));
      EXPECT_GE(g.gap, 192) << "no light gap between the lines";
      // A one-pixel line turned off the pixel grid spreads over its
      // neighbours and, at the worst phase, is a sixth ink at its darkest;
      // it still stands out from the gap. Upright at a whole pixel the
      // lines are solid (tested below).
      EXPECT_LE(g.inner, g.gap - 24) << "the inner line is missing";
      EXPECT_LE(g.outer, g.gap - 24) << "the outer line is missing";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AsTheRingTurnsThem, TurnedDaySignFrame, testing::Values(0, 30, 45, 90, 180));

TEST_F(DaySignFrame, DrawingsCarryEvenInk) {
  ASSERT_TRUE(frame_->found) << frame_->why;
  std::vector<double> ink;
  std::ostringstream table;
  for (const Sign& sign : *signs_) {
    long samples = 0;
    for (std::size_t i = 0; i < sign.samples.inked.size(); ++i)
      samples += sign.samples.inked[i] && frame_->inside[i];
    ink.push_back(samples / double(kFine * kFine));
    table << sign.name << " " << ink.back() << " px, ";
  }
  const double lightest = *std::min_element(ink.begin(), ink.end());
  const double darkest = *std::max_element(ink.begin(), ink.end());
  ASSERT_GT(lightest, 0) << table.str();
  EXPECT_LE(darkest / lightest, 1.4) << table.str();
}

// Turned in the ring, a drawing that comes near the inner line merges with it
// into one grey band; each keeps two pixels of the inside clear all round.
TEST_F(DaySignFrame, DrawingsKeepClearOfTheInnerLine) {
  ASSERT_TRUE(frame_->found) << frame_->why;
  int left = Samples::kWidth, right = -1, top = Samples::kHeight, bottom = -1;
  for (int y = 0; y < Samples::kHeight; ++y)
    for (int x = 0; x < Samples::kWidth; ++x)
      if (frame_->inside[y * Samples::kWidth + x])
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
  constexpr double kClear = 2.0 - 1.0 / kFine;  // pixels, give or take a sample
  for (const Sign& sign : *signs_) {
    int inkLeft = Samples::kWidth, inkRight = -1, inkTop = Samples::kHeight, inkBottom = -1;
    for (int y = 0; y < Samples::kHeight; ++y)
      for (int x = 0; x < Samples::kWidth; ++x)
        if (frame_->inside[y * Samples::kWidth + x] && sign.samples.At(x, y))
          inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x), inkTop = std::min(inkTop, y),
          inkBottom = std::max(inkBottom, y);
    SCOPED_TRACE(sign.name);
    ASSERT_GE(inkRight, 0) << "no drawing inside the frame";
    EXPECT_GE((inkLeft - left) / double(kFine), kClear) << "left";
    EXPECT_GE((right - inkRight) / double(kFine), kClear) << "right";
    EXPECT_GE((inkTop - top) / double(kFine), kClear) << "top";
    EXPECT_GE((bottom - inkBottom) / double(kFine), kClear) << "bottom";
  }
}

// Kan's drawing stands in an inner frame of its own: a closed outline inside
// the frame whose enclosed white holds the mark and the bars. Seen from the
// frame's inner line, that white cannot be reached without crossing ink.
TEST_F(DaySignFrame, KanHasAClosedInnerFrame) {
  ASSERT_TRUE(frame_->found) << frame_->why;
  const Sign& kan = (*signs_)[3];
  ASSERT_EQ(kan.name, "Kan");
  const std::vector<char>& inside = frame_->inside;
  auto clear = [&](int at) { return inside[at] && !kan.samples.inked[at]; };
  // The white along the inner line, and all white joined to it.
  std::vector<char> reached(inside.size(), 0);
  std::vector<int> todo;
  for (int y = 1; y + 1 < Samples::kHeight; ++y)
    for (int x = 1; x + 1 < Samples::kWidth; ++x) {
      const int at = y * Samples::kWidth + x;
      const bool edge = !inside[at - 1] || !inside[at + 1] || !inside[at - Samples::kWidth] ||
                        !inside[at + Samples::kWidth];
      if (clear(at) && edge) reached[at] = 1, todo.push_back(at);
    }
  while (!todo.empty()) {
    const int at = todo.back();
    todo.pop_back();
    for (int next : {at - 1, at + 1, at - Samples::kWidth, at + Samples::kWidth})
      if (clear(next) && !reached[next]) reached[next] = 1, todo.push_back(next);
  }
  QRect enclosed;
  for (int y = 0; y < Samples::kHeight; ++y)
    for (int x = 0; x < Samples::kWidth; ++x)
      if (clear(y * Samples::kWidth + x) && !reached[y * Samples::kWidth + x]) enclosed |= QRect(x, y, 1, 1);
  // The inside is 19 by 18 pixels; an inner frame takes a good part of it.
  EXPECT_GE(enclosed.width() / double(kFine), 8.0) << "enclosed white, pixels wide";
  EXPECT_GE(enclosed.height() / double(kFine), 7.0) << "enclosed white, pixels high";
}

// A sign drawn upright with the font's own hinting instructions, its baseline
// origin on a whole pixel at (kHintedMargin, pixels + kHintedMargin).
constexpr int kHintedMargin = 4;

QImage HintedAtWholePixel(char16_t code, int pixels) {
  QFont font(QString::fromLatin1(kGlyphFontFamily));
  font.setPixelSize(pixels);
  font.setHintingPreference(QFont::PreferFullHinting);
  QImage image(pixels + 2 * kHintedMargin, pixels + 2 * kHintedMargin, QImage::Format_Grayscale8);
  image.fill(255);
  QPainter p(&image);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(QPoint(kHintedMargin, pixels + kHintedMargin), QString(QChar(code)));
  p.end();
  return image;
}

// Hinting fits the frame's lines to the pixel grid at every size; it must fit
// them alike in every sign, or the ring's frames jump by a pixel from sign to
// sign. Each sign's pixels are Imix's, all but those a drawing can reach.
TEST_F(DaySignFrame, HintedFrameIsTheSameInEverySignAtEverySize) {
  ASSERT_TRUE(frame_->found) << frame_->why;
  ASSERT_NE(FontHandle, kNullFontHandle);
  // Where the drawings lie, in ring pixels from the baseline origin: the ink
  // inside the inner line, of all signs together.
  QRectF drawings;
  for (const Sign& sign : *signs_)
    for (int y = 0; y < Samples::kHeight; ++y)
      for (int x = 0; x < Samples::kWidth; ++x)
        if (frame_->inside[y * Samples::kWidth + x] && sign.samples.At(x, y))
          drawings |= QRectF((x - kOriginX) / double(kFine), (y - kOriginY) / double(kFine), 1.0 / kFine, 1.0 / kFine);
  ASSERT_FALSE(drawings.isEmpty());
  // Hinting may move a drawing's edge by up to a pixel and its smoothed edge
  // reaches into the next.
  constexpr double kDrawingReach = 1.5;
  for (int pixels : {16, 24, 32, 48, 64}) {
    const double scale = pixels / double(kRingPixels);
    const QRectF reach = QRectF(drawings.topLeft() * scale, drawings.size() * scale)
                             .translated(kHintedMargin, pixels + kHintedMargin)
                             .adjusted(-kDrawingReach, -kDrawingReach, kDrawingReach, kDrawingReach);
    const QImage imix = HintedAtWholePixel(test::kDaySignCodes[0].codePoint, pixels);
    int frameInk = 0;
    for (int y = 0; y < imix.height(); ++y)
      for (int x = 0; x < imix.width(); ++x)
        frameInk += !reach.intersects(QRectF(x, y, 1, 1)) && imix.constScanLine(y)[x] < 192;
    ASSERT_GT(frameInk, pixels * 3) << "too little of the frame left to compare at " << pixels << " px";
    for (const Sign& sign : *signs_) {
      const QImage image = HintedAtWholePixel(sign.code, pixels);
      int differing = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
          differing += !reach.intersects(QRectF(x, y, 1, 1)) && image.constScanLine(y)[x] != imix.constScanLine(y)[x];
      EXPECT_EQ(differing, 0) << sign.name << " at " << pixels << " px: pixels of the frame differ from Imix's";
    }
  }
}

// Each sign drawn upright at 32 pixels from a whole-pixel pen position, as the
// canvas draws text: the top-left of its cell at (4, 4), the baseline one
// ascent lower.
QImage UprightAtWholePixel(char16_t code) {
  QFont font(QString::fromLatin1(kGlyphFontFamily));
  font.setPixelSize(kRingPixels);
  QImage image(44, 52, QImage::Format_Grayscale8);
  image.fill(255);
  QPainter p(&image);
  p.translate(4, 4);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(QPointF(0, QFontMetricsF(font).ascent()), QString(QChar(code)));
  p.end();
  return image;
}

// The inside of the frame in those images: the pixels reached from the
// middle without crossing ink that all twenty signs share.
std::vector<char> InsidePixels(const std::vector<QImage>& images, QRect& box) {
  const int w = images.front().width(), h = images.front().height();
  std::vector<char> shared(w * h, 1), inside(w * h, 0);
  for (const QImage& image : images)
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) shared[y * w + x] &= qGray(image.pixel(x, y)) < 128;
  std::vector<int> todo{(h / 2 - 4) * w + w / 2};
  inside[todo.front()] = 1;
  while (!todo.empty()) {
    const int at = todo.back();
    todo.pop_back();
    const int x = at % w, y = at / w;
    box |= QRect(x, y, 1, 1);
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int nx = x + dx, ny = y + dy;
      if (nx < 0 || ny < 0 || nx >= w || ny >= h) return {};
      if (!shared[ny * w + nx] && !inside[ny * w + nx]) {
        inside[ny * w + nx] = 1;
        todo.push_back(ny * w + nx);
      }
    }
  }
  return inside;
}

// Drawn upright at a whole pixel the straight lines fall on the pixel grid and
// only the edges of curves are grey: at most 35 % of a sign's inked inside
// pixels are mid-grey, and the inside is at least 18 pixels each way.
TEST_F(DaySignFrame, UprightAtAWholePixelTheDrawingsAreCrisp) {
  ASSERT_NE(FontHandle, kNullFontHandle);
  std::vector<QImage> images;
  for (const Sign& sign : *signs_) images.push_back(UprightAtWholePixel(sign.code));
  QRect box;
  const std::vector<char> inside = InsidePixels(images, box);
  ASSERT_FALSE(inside.empty()) << "no closed inner line";
  EXPECT_GE(box.width(), 18) << "inside width, pixels";
  EXPECT_GE(box.height(), 18) << "inside height, pixels";
  // From the middle of each side of the inside outward: a solid inner line,
  // a light gap, a solid outer line, in every sign.
  const QPoint middle = box.center();
  for (const QImage& image : images) {
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      QPoint at = middle;
      while (inside[at.y() * image.width() + at.x()]) at += QPoint(dx, dy);
      std::vector<int> greys;
      for (int k = 0; k < 4; ++k, at += QPoint(dx, dy)) greys.push_back(qGray(image.pixel(at)));
      EXPECT_LE(greys[0], 64) << "inner line, side " << dx << "," << dy;
      EXPECT_GE(std::max(greys[1], greys[2]), 192) << "gap, side " << dx << "," << dy;
      EXPECT_LE(std::min(greys[2], greys[3]), 64) << "outer line, side " << dx << "," << dy;
    }
  }
  for (std::size_t i = 0; i < images.size(); ++i) {
    const QImage& image = images[i];
    int inked = 0, mid = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (!inside[y * image.width() + x]) continue;
        const int grey = qGray(image.pixel(x, y));
        inked += grey <= 191;
        mid += grey >= 64 && grey <= 191;
      }
    }
    ASSERT_GT(inked, 0) << (*signs_)[i].name;
    EXPECT_LE(double(mid) / inked, 0.35) << (*signs_)[i].name << ": " << mid << " of " << inked
                                          << " inked pixels are mid-grey";
  }
}

}  // namespace
}  // namespace quoravel
