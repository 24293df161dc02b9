// The picture's styles: the worksheet's black line art, the day signs'
// names and the Long Count line's bar-and-dot numerals.
#include <gtest/gtest.h>

#include <QPainter>
#include <QRegion>
#include <cstdlib>
#include <set>

#include <QLineF>
#include "picture/picture_map.h"

#include "calendar/calendar_round.h"
#include "calendar/day_step.h"
#include "glyph_fixture.h"
#include "picture/read_outs.h"
#include "picture/scene.h"
#include "picture/scene_layout.h"

namespace quoravel {
namespace {

constexpr int kW = 984;
constexpr int kH = 651;

CalendarState StateOf(int y, int m, int d) {
  CalendarState s;
  SetCalendarDate(s, y, m, d);
  return s;
}

PictureStyle PrintStyle(bool signNames) {
  PictureStyle style;
  style.print = true;
  style.signNames = signNames;
  return style;
}

PictureStyle BarDotStyle() {
  PictureStyle style;
  style.numerals = LongCountNumerals::BarDot;
  return style;
}

class StyleFixture : public ::testing::Test {
 protected:
  QImage Fresh(const PictureStyle& style, const CalendarState& s, qreal dpr = 1.0) {
    testing::FixtureGlyphs freshGlyphs;
    Scene fresh(freshGlyphs.Source());
    fresh.SetStyle(style);
    return fresh.Render(s, kW, kH, dpr);
  }
  testing::FixtureGlyphs glyphs;
  Scene scene{glyphs.Source()};
};

// Device pixels where two pictures differ, as one bounding rectangle.
QRect DifferenceBox(const QImage& a, const QImage& b) {
  QRect box;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
  return box;
}

// Black line art on white: every pixel a grey, most of them white, and
// still a picture (outlines, texts and glyphs in black), with or without
// the names, at the window's ratio and a printer's.
TEST_F(StyleFixture, PrintIsGreyOnMostlyWhite) {
  for (const bool names : {false, true}) {
    for (const qreal dpr : {1.0, 3.0}) {
      SCOPED_TRACE(std::to_string(names) + " at " + std::to_string(dpr));
      const QImage image = Fresh(PrintStyle(names), StateOf(2012, 12, 21), dpr);
      qint64 white = 0, black = 0, coloured = 0;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          const QRgb p = image.pixel(x, y);
          coloured += !(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p));
          white += p == qRgb(255, 255, 255);
          black += p == qRgb(0, 0, 0);
        }
      }
      const qint64 all = qint64(image.width()) * image.height();
      EXPECT_EQ(coloured, 0);
      EXPECT_GE(white, all * 85 / 100);
      EXPECT_GE(black, all / 100) << "too little ink for the whole picture";
    }
  }
}

// Every day sign is named, in each of the twenty standing pictures: on its
// glyph's radius outside the teeth, or beside the mesh with a leader from
// its glyph; no name covers another item, and every month on the Haab'
// band is named beside one of its glyphs at least.
TEST_F(StyleFixture, EverySignAndMonthIsNamedClearOfTheRest) {
  const SceneLayout layout = SceneLayoutOf(kW, kH);
  for (int day = 0; day < 20; ++day) {
    const CalendarState s = StateOf(2012, 12, 21 - day);
    SCOPED_TRACE(ReadOutsOf(s).tzolkin.toStdString());
    const std::vector<PictureItem> items = PictureItemsOf(s, kW, kH, {.signNames = true});
    std::set<int> signs, months, monthsNamed;
    for (const PictureItem& item : items) {
      if (item.kind == PictureItemKind::MonthGlyph && item.area.boundingRect().center().y() > 0 &&
          item.area.boundingRect().center().y() < kH) {
        months.insert(item.value);
      }
      if (item.kind == PictureItemKind::MonthName) monthsNamed.insert(item.value);
      if (item.kind != PictureItemKind::SignName && item.kind != PictureItemKind::MonthName) continue;
      if (item.kind == PictureItemKind::SignName) signs.insert(item.value);
      const QRectF cell = item.area.boundingRect();
      EXPECT_TRUE(QRectF(0, 0, kW, kH).contains(cell)) << item.text.toStdString();
      for (const PictureItem& other : items) {
        if (&other == &item) continue;
        EXPECT_FALSE(other.area.intersects(item.area)) << item.text.toStdString() << " on " << other.text.toStdString();
      }
      if (item.kind == PictureItemKind::MonthName) continue;
      // Outside the ring's teeth, or inside the ring beside the 13-tooth
      // gear where a read-out stands outside; never on a wheel.
      const auto fromRing = [&](QPointF p) { return std::hypot(p.x() - layout.ring.x, p.y() - layout.ring.y); };
      const bool inside = fromRing(item.area.first()) < kRingInnerRadius;
      for (const QPointF& corner : item.area) {
        if (inside) {
          EXPECT_LT(fromRing(corner), kRingInnerRadius - 10.0) << item.text.toStdString();
          EXPECT_GT(std::hypot(corner.x() - layout.gear.x, corner.y() - layout.gear.y), kGearRadius);
        } else {
          EXPECT_GT(fromRing(corner), kRingOuterRadius) << item.text.toStdString();
        }
        EXPECT_GT(std::hypot(corner.x() - layout.haab.x, corner.y() - layout.haab.y), kHaabOuterRadius);
      }
      if (item.leader.isNull()) continue;
      // The leader starts at its own glyph and ends on its name.
      const PictureItem* glyph = nullptr;
      for (const PictureItem& other : items) {
        if (other.kind == PictureItemKind::DaySign && other.value == item.value) glyph = &other;
      }
      ASSERT_NE(glyph, nullptr);
      EXPECT_LT(QLineF(item.leader.p1(), glyph->area.boundingRect().center()).length(), 25.0) << item.text.toStdString();
      EXPECT_TRUE(cell.adjusted(-1, -1, 1, 1).contains(item.leader.p2())) << item.text.toStdString();
    }
    EXPECT_EQ(signs.size(), 20u);
    EXPECT_EQ(monthsNamed, months);
  }
}

// The numerals change the picture only inside the glyph line's cells, for
// every digit 0 to 19 and at larger ratios.
TEST_F(StyleFixture, BarDotNumeralsChangeOnlyTheGlyphLine) {
  const QRectF line = GlyphLineBoxOf(kW, kH);
  // 13.0.0.0.0, 12.19.6.15.2, 9.12.11.5.18 and 0.0.0.0.0 with its 4 and 8.
  const CalendarState days[] = {StateOf(2012, 12, 21), StateOf(2000, 1, 1), StateOf(683, 8, 28),
                                StateOf(2024, 6, 14)};
  for (const CalendarState& s : days) {
    for (const qreal dpr : {1.0, 2.5}) {
      SCOPED_TRACE(ReadOutsOf(s).longCount.toStdString() + " at " + std::to_string(dpr));
      const QRect changed = DifferenceBox(Fresh({}, s, dpr), Fresh(BarDotStyle(), s, dpr));
      ASSERT_FALSE(changed.isEmpty()) << "the numerals drew nothing";
      const QRectF device(line.topLeft() * dpr, line.size() * dpr);
      EXPECT_TRUE(device.toAlignedRect().contains(changed))
          << changed.x() << "," << changed.y() << " " << changed.width() << "x" << changed.height();
    }
  }
}

// One scene drawn in one style after another draws each as if afresh, and
// a day step's sub-steps with the names turn the names as well.
TEST_F(StyleFixture, AChangedStyleIsDrawnWhole) {
  const CalendarState s = StateOf(2024, 2, 28);
  const QImage colour = scene.Render(s, kW, kH).copy();
  EXPECT_TRUE(colour == Fresh({}, s));
  scene.SetStyle(BarDotStyle());
  EXPECT_TRUE(scene.Render(s, kW, kH).copy() == Fresh(BarDotStyle(), s));
  scene.SetStyle(PrintStyle(true));
  EXPECT_TRUE(scene.Render(s, kW, kH).copy() == Fresh(PrintStyle(true), s));
  for (int k = 1; k <= kSubSteps; k += 3) {
    CalendarState turned = s;
    TurnToSubStep(turned, StepDirection::Forward, k);
    EXPECT_TRUE(scene.Render(turned, kW, kH).copy() == Fresh(PrintStyle(true), turned)) << "sub-step " << k;
  }
  scene.SetStyle({});
  EXPECT_TRUE(scene.Render(s, kW, kH).copy() == colour);
}

// A zoomed view's read-outs carry the numerals too.
TEST_F(StyleFixture, ReadOutsAloneCarryTheNumerals) {
  const CalendarState s = StateOf(2012, 12, 21);
  scene.SetStyle(BarDotStyle());
  const QRect line = GlyphLineBoxOf(kW, kH).toAlignedRect();
  // Over white, as over the white picture there: the ink as the whole
  // picture has it, but for the rounding of its blend.
  QImage readOuts(line.size(), QImage::Format_RGB32);
  readOuts.fill(Qt::white);
  QPainter(&readOuts).drawImage(0, 0, scene.RenderReadOuts(s, kW, kH, 1.0, line));
  const QImage whole = Fresh(BarDotStyle(), s).copy(line);
  int differ = 0;
  for (int y = 0; y < line.height(); ++y) {
    for (int x = 0; x < line.width(); ++x) differ += std::abs(qGray(readOuts.pixel(x, y)) - qGray(whole.pixel(x, y))) > 2;
  }
  EXPECT_EQ(differ, 0);
}

}  // namespace
}  // namespace quoravel
