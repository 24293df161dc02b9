#include "picture/picture_map.h"
#include "picture/scene.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>
#include <cmath>

#include "calendar/calendar_round.h"
#include "calendar/day_step.h"
#include "glyph_fixture.h"
#include "picture/haab_labels.h"
#include "picture/ring_labels.h"

namespace quoravel {
namespace {

constexpr int kW = 984;
constexpr int kH = 651;
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kRing = qRgb(192, 255, 255);
constexpr QRgb kGear = qRgb(255, 255, 160);
constexpr QRgb kCream = qRgb(255, 255, 224);

CalendarState StateOf(int y, int m, int d) {
  CalendarState s;
  SetCalendarDate(s, y, m, d);
  return s;
}

QPoint Polar(PixelPoint centre, double radius, double theta) {
  return QPoint(static_cast<int>(std::lround(centre.x + radius * std::cos(theta))),
                static_cast<int>(std::lround(centre.y + radius * std::sin(theta))));
}

class SceneFixture : public ::testing::Test {
 protected:
  testing::FixtureGlyphs glyphs;
  Scene scene{glyphs.Source()};
  const SceneLayout layout = SceneLayoutOf(kW, kH);
};

// Colours at places no label covers: halfway between two labels on each band.
// A label's text runs 6 degrees (day signs) or 4 degrees (numbers) clockwise
// of its anchor's direction, so the gaps are centred half a spacing beyond that.
TEST_F(SceneFixture, GearColoursAtKnownPoints) {
  for (const auto& date : {std::array{2012, 12, 21}, std::array{2000, 1, 1}, std::array{2024, 3, 30}}) {
    for (int sub = 0; sub <= 8; sub += 4) {
      CalendarState s = StateOf(date[0], date[1], date[2]);
      TurnToSubStep(s, StepDirection::Forward, sub);
      const QImage image = scene.Render(s, kW, kH);
      const double g = s.GearAngle;
      SCOPED_TRACE(date[0] * 10000 + date[1] * 100 + date[2]);
      SCOPED_TRACE(sub);
      for (int i = 0; i < kDaySignLabels; ++i) {
        const double between = DaySignRingLabel(g, i).theta + std::numbers::pi / 30.0 + std::numbers::pi / 20.0;
        EXPECT_EQ(image.pixel(Polar(layout.ring, 215, between)), kRing) << "ring band " << i;
      }
      for (int i = 0; i < kNumberLabels; ++i) {
        const double between = NumberRingLabel(g, i).theta + std::numbers::pi / 45.0 + std::numbers::pi / 13.0;
        EXPECT_EQ(image.pixel(Polar(layout.gear, 105, between)), kGear) << "gear band " << i;
      }
      EXPECT_EQ(image.pixel(layout.ring.x - 170, layout.ring.y), kWhite);  // inside the ring
      EXPECT_EQ(image.pixel(layout.gear.x + 50, layout.gear.y), kWhite);   // the white disc
      EXPECT_EQ(image.pixel(layout.gear.x, layout.gear.y), kGear);         // the hub
      EXPECT_EQ(image.pixel(720, 360), kWhite);  // right of the Haab' band
      EXPECT_EQ(image.pixel(10, 200), kWhite);   // background
    }
  }
}

// Walks from `from` in steps of (dx, dy) while the colour stays `inside`;
// returns the first other pixel.
QPoint FirstOther(const QImage& image, QPoint from, int dx, int dy, QRgb inside) {
  QPoint p = from;
  while (image.pixel(p) == inside) p += QPoint(dx, dy);
  return p;
}

TEST_F(SceneFixture, WhiteDiscAndHubExtents) {
  const QImage image = scene.Render(StateOf(2012, 12, 21), kW, kH);
  const QPoint b(layout.gear.x, layout.gear.y);
  // The disc spans 320..500 x 235..415, the hub 400..420 x 315..335 (outlines included).
  const struct {
    QPoint start;
    int dx, dy;
    QRgb inside;
    QPoint edge;
  } walks[] = {
      {b + QPoint(-30, 0), -1, 0, kWhite, {320, 325}}, {b + QPoint(30, 0), 1, 0, kWhite, {500, 325}},
      {b + QPoint(0, -30), 0, -1, kWhite, {410, 235}}, {b + QPoint(0, 30), 0, 1, kWhite, {410, 415}},
      {b, -1, 0, kGear, {400, 325}},                   {b, 1, 0, kGear, {420, 325}},
      {b, 0, -1, kGear, {410, 315}},                   {b, 0, 1, kGear, {410, 335}},
  };
  for (const auto& w : walks) {
    const QPoint edge = FirstOther(image, w.start, w.dx, w.dy, w.inside);
    EXPECT_EQ(edge, w.edge);
    EXPECT_EQ(image.pixel(edge), kBlack);
  }
}

TEST_F(SceneFixture, MonthGlyphIsCombinedByAndOnTheCreamBand) {
  // Standing pictures with P >= 3 put the current day's glyph at (634, 307).
  const QImage image = scene.Render(StateOf(2012, 12, 21), kW, kH);
  const QPoint glyph(634, 307);
  const int g = testing::kFixtureGreyLevel;
  EXPECT_EQ(image.pixel(glyph), kCream);  // white glyph pixels keep the band
  EXPECT_EQ(image.pixel(glyph + testing::kFixtureBlack), kBlack);
  EXPECT_EQ(image.pixel(glyph + testing::kFixtureGrey), qRgb(g & 255, g & 255, g & 224));
}

// `loads` counts reads of the asset source.
TEST_F(SceneFixture, GlyphLoadedOnlyWhenTheMonthChanges) {
  EXPECT_EQ(scene.LoadedMonthGlyph(), -1);
  scene.Render(StateOf(2024, 3, 30), kW, kH);  // Uayeb labels, then Pop
  EXPECT_EQ(glyphs.loads, 2);
  EXPECT_EQ(scene.LoadedMonthGlyph(), 0);
  scene.Render(StateOf(2024, 3, 30), kW, kH);  // holds Pop, needs Uayeb first again
  EXPECT_EQ(glyphs.loads, 4);
  EXPECT_EQ(scene.LoadedMonthGlyph(), 0);
  scene.Render(StateOf(2000, 1, 1), kW, kH);   // all ten labels Kankin
  EXPECT_EQ(glyphs.loads, 5);
  EXPECT_EQ(scene.LoadedMonthGlyph(), 13);
  scene.Render(StateOf(2000, 1, 1), kW, kH);
  EXPECT_EQ(glyphs.loads, 5);
}

TEST_F(SceneFixture, FailedGlyphLoadsThrowAndKeepTheHeldGlyph) {
  const struct {
    const char* name;
    std::optional<QByteArray> bytes;
    const char* message;
  } failures[] = {
      {"M_1", std::nullopt, "Resource M_1 not found"},
      {"M_1", QByteArray("BM not a bitmap at all"), "Bitmap image is not valid"},
  };
  for (const auto& f : failures) {
    testing::FixtureGlyphs source;
    source.overrides[f.name] = f.bytes;
    Scene failing(source.Source());
    // 2024-03-30 loads "M_19" (Uayeb) first, then fails on "M_1" (Pop).
    try {
      failing.Render(StateOf(2024, 3, 30), kW, kH);
      ADD_FAILURE() << "no exception for " << f.message;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), f.message);
    }
    EXPECT_EQ(failing.LoadedMonthGlyph(), 18);
    EXPECT_THROW(failing.Render(StateOf(2024, 3, 30), kW, kH), std::runtime_error);
    EXPECT_EQ(failing.LoadedMonthGlyph(), 18);
  }
}

TEST_F(SceneFixture, NothingOfAnEarlierPaintSurvives) {
  const CalendarState first = StateOf(2012, 12, 21);
  CalendarState second = StateOf(2024, 3, 30);
  TurnToSubStep(second, StepDirection::Forward, 3);
  scene.Render(first, kW, kH);
  const QImage again = scene.Render(second, kW, kH);
  testing::FixtureGlyphs freshGlyphs;
  Scene fresh(freshGlyphs.Source());
  const QImage expected = fresh.Render(second, kW, kH);
  EXPECT_TRUE(again == expected);
}

TEST_F(SceneFixture, ScaledRenderKeepsTheLogicalLayout) {
  const QImage image = scene.Render(StateOf(2012, 12, 21), kW, kH, 2.0);
  EXPECT_EQ(image.size(), QSize(2 * kW, 2 * kH));
  EXPECT_EQ(image.devicePixelRatio(), 2.0);
  EXPECT_EQ(image.pixel(2 * layout.gear.x, 2 * layout.gear.y), kGear);
  EXPECT_EQ(image.pixel(2 * (layout.gear.x + 50), 2 * layout.gear.y), kWhite);
  EXPECT_EQ(image.pixel(2 * 720, 2 * 360), kWhite);
}

// A part of the picture is the same pixels as the whole picture has there,
// at whole scales and at the scales a full screen gives, turned labels and
// all. Qt rounds a few pixels of an outline differently when it is moved by
// the part's offset: a handful may differ, never a label or a band.
TEST_F(SceneFixture, APartIsThePixelsOfTheWholeThere) {
  CalendarState s = StateOf(2012, 12, 21);
  TurnToSubStep(s, StepDirection::Forward, 3);
  for (const qreal scale : {1.0, 2.0, 1.5, 1576.0 / 984.0, 3.25}) {
    SCOPED_TRACE(scale);
    testing::FixtureGlyphs wholeGlyphs;
    Scene wholeScene(wholeGlyphs.Source());
    const QImage whole = wholeScene.Render(s, kW, kH, scale).copy();
    const QRect size(QPoint(0, 0), whole.size());
    const QRect parts[] = {
        QRect(size.center() - QPoint(300, 200), QSize(611, 401)),  // the gears' middle
        QRect(QPoint(size.width() - 500, 0), QSize(500, 300)),    // the top-right corner
    };
    for (const QRect& part : parts) {
      const QImage drawn = scene.Render(s, kW, kH, scale, part);
      ASSERT_EQ(drawn.size(), part.size());
      ASSERT_TRUE(size.contains(part));
      int differing = 0;
      for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
          differing += drawn.pixel(x, y) != whole.pixel(x + part.left(), y + part.top());
      EXPECT_LE(differing, 8) << part.x() << "," << part.y();
    }
  }
}

// While only the gears turn, a picture draws only where they turn over the
// last one, and comes out as the picture drawn afresh; a new day draws it
// all. At the window's size and others, scaled, and in part.
TEST_F(SceneFixture, ASubStepRedrawsOnlyWhereTheGearsTurnAndLooksAsIfDrawnAfresh) {
  const struct {
    QSize size;
    qreal scale;
    QRect part;  // empty: the whole picture
  } cases[] = {
      {{kW, kH}, 1.0, {}},
      {{kW, kH}, 1576.0 / 984.0, {}},
      {{kW, kH}, 3.25, {QPoint(900, 300), QSize(1500, 1200)}},
      {{1500, 900}, 1.5, {}},
      {{640, 500}, 1.0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.size.width()) + "x" + std::to_string(c.size.height()) + " at " +
                 std::to_string(c.scale));
    const QRect part = c.part.isEmpty() ? QRect(0, 0, qRound(c.size.width() * c.scale),
                                                qRound(c.size.height() * c.scale))
                                        : c.part;
    const CalendarState start = StateOf(2024, 2, 28);
    CalendarState s = start;
    scene.Render(s, c.size.width(), c.size.height(), c.scale, part);
    EXPECT_EQ(scene.LastChanged(), QRegion(QRect(QPoint(0, 0), part.size())));
    const auto render = [&] {
      const QImage drawn = scene.Render(s, c.size.width(), c.size.height(), c.scale, part).copy();
      testing::FixtureGlyphs freshGlyphs;
      Scene fresh(freshGlyphs.Source());
      return std::pair(drawn, fresh.Render(s, c.size.width(), c.size.height(), c.scale, part));
    };
    for (int k = 1; k <= kSubSteps; ++k) {
      s = start;
      TurnToSubStep(s, StepDirection::Forward, k);
      const auto [drawn, fresh] = render();
      EXPECT_TRUE(drawn == fresh) << "sub-step " << k;
      // A part among the gears turns whole; a whole picture turns less.
      const QRect changed = scene.LastChanged().boundingRect();
      EXPECT_TRUE(QRect(QPoint(0, 0), part.size()).contains(changed));
      if (c.part.isEmpty()) {
        EXPECT_LT(changed.width() * changed.height(), part.width() * part.height())
            << "the whole picture drawn for a turn of the gears";
      }
    }
    s = start;
    DayStep(s, StepDirection::Forward, [](int) {});
    const auto [drawn, fresh] = render();
    EXPECT_TRUE(drawn == fresh) << "the new day";
    EXPECT_EQ(scene.LastChanged(), QRegion(QRect(QPoint(0, 0), part.size())));
  }
}

// The largest zoom of the largest window draws its part of the picture at
// a scale of about 24: the far Haab' gear's centre lies more than 100000
// device pixels away, yet the part shows the gears in their colours and Qt
// warns of nothing.
TEST_F(SceneFixture, APartAtTheLargestScaleIsDrawnWithoutWarnings) {
  static QStringList warnings;
  warnings.clear();
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtDebugMsg && type != QtInfoMsg) warnings << message;
      });
  constexpr qreal kScale = 24.0;
  const CalendarState s = StateOf(2012, 12, 21);
  // About the mesh of the ring and the Haab' gear, a 1600 x 1200 view.
  const PixelPoint mesh = MeshOf(layout);
  const QRect part(qRound(mesh.x * kScale) - 800, qRound(mesh.y * kScale) - 600, 1600, 1200);
  const QImage drawn = scene.Render(s, kW, kH, kScale, part);
  qInstallMessageHandler(previous);
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
  ASSERT_EQ(drawn.size(), part.size());
  QSet<QRgb> colours;
  for (int y = 0; y < drawn.height(); y += 8)
    for (int x = 0; x < drawn.width(); x += 8) colours.insert(drawn.pixel(x, y));
  EXPECT_TRUE(colours.contains(kRing)) << "no ring";
  EXPECT_TRUE(colours.contains(kCream)) << "no Haab' band";
  EXPECT_TRUE(colours.contains(kWhite));
}

TEST_F(SceneFixture, HaabReadOutEndsSixtyPixelsShortOfTheRightEdge) {
  CalendarState s = StateOf(2012, 12, 21);
  s.HaabDay = 8;
  s.HaabMonth = 17;  // "Haab 8 Cumku"
  const QImage image = scene.Render(s, kW, kH);
  int rightmost = -1;
  for (int y = 15; y < 50; ++y)
    for (int x = 700; x < kW; ++x)
      if (image.pixel(x, y) != kWhite && x > rightmost) rightmost = x;
  EXPECT_LE(rightmost, 924);
  EXPECT_GE(rightmost, 914);
}

// 13.0.0.0.0 is Lamat and four times Imix in the glyph line at (40, H - 90).
// Each glyph starts at a whole pixel, so the four Imix are the same pixels.
TEST_F(SceneFixture, EqualLongCountDigitsRenderAlike) {
  const QImage image = scene.Render(StateOf(2012, 12, 21), kW, kH);
  constexpr double kAdvance = 2000.0 / 2048.0 * 35.0;  // the glyph font at 26 points
  auto glyphAt = [&](int k) {
    return image.copy(40 + static_cast<int>(std::lround(k * kAdvance)), kH - 90, 34, 40);
  };
  const QImage imix = glyphAt(1);
  int ink = 0;
  for (int y = 0; y < imix.height(); ++y)
    for (int x = 0; x < imix.width(); ++x) ink += qGray(imix.pixel(x, y)) < 128;
  ASSERT_GT(ink, 150) << "the glyph font did not draw";
  EXPECT_NE(glyphAt(0), imix) << "Lamat and Imix look alike";
  for (int k = 2; k < 5; ++k) EXPECT_EQ(glyphAt(k), imix) << "Imix " << k;
}

// A zoomed view draws the read-outs once, over the picture: the picture
// drawn without them leaves their places as the ground is, and the
// read-outs alone come on a clear ground with a white halo, no panel.
TEST_F(SceneFixture, ReadOutsDrawnApartFromThePictureStandOnAHaloNotAPanel) {
  const CalendarState s = StateOf(2012, 12, 21);
  const QRect whole(0, 0, kW, kH);
  const QImage with = scene.Render(s, kW, kH, 1.0, whole).copy();
  const QImage without = scene.Render(s, kW, kH, 1.0, whole, false).copy();
  for (const PictureItem& item : PictureItemsOf(s, kW, kH)) {
    if (!IsReadOut(item.kind)) continue;
    const QRect area = item.area.boundingRect().toAlignedRect().intersected(whole);
    int inkWith = 0, inkWithout = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        inkWith += qGray(with.pixel(x, y)) < 128;
        inkWithout += qGray(without.pixel(x, y)) < 128;
      }
    }
    EXPECT_GT(inkWith, 10) << static_cast<int>(item.kind);
    EXPECT_EQ(inkWithout, 0) << static_cast<int>(item.kind);
  }
  int inkAtRatio1 = 0;
  for (const double ratio : {1.0, 2.0}) {
    SCOPED_TRACE(ratio);
    const QRect tzolkin(QPoint(30, 10) * ratio, QSize(200, 40) * ratio);
    const QImage readOuts = scene.RenderReadOuts(s, kW, kH, ratio, tzolkin);
    ASSERT_EQ(readOuts.size(), tzolkin.size());
    int ink = 0, halo = 0, clear = 0;
    for (int y = 0; y < readOuts.height(); ++y) {
      for (int x = 0; x < readOuts.width(); ++x) {
        const QRgb pixel = readOuts.pixel(x, y);
        if (qAlpha(pixel) < 8) {
          ++clear;
        } else if (qGray(pixel) < 100) {
          ++ink;
        } else if (qGray(pixel) > 200) {
          ++halo;
        }
      }
    }
    if (ratio == 1.0) inkAtRatio1 = ink;
    EXPECT_GT(ink, 50);
    EXPECT_GT(ink, inkAtRatio1 * ratio * ratio * 0.8) << "the ink at the ratio's size";
    EXPECT_GT(halo, ink / 2) << "no halo around the ink";
    EXPECT_GT(clear, readOuts.width() * readOuts.height() / 3) << "a panel, not a halo";
  }
}

}  // namespace
}  // namespace quoravel
