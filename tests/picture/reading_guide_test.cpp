// The reading guide: it rings the day's own labels where the gears mesh,
// its names stand clear of everything the picture draws, and it is drawn
// only when asked for, over the picture and nowhere else.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <string>

#include "calendar/calendar_round.h"
#include "calendar/day_step.h"
#include "glyph_fixture.h"
#include "picture/gear_outline.h"
#include "picture/picture_map.h"
#include "picture/reading_guide.h"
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

std::string DayText(const CalendarState& s) {
  return std::to_string(s.CurYear) + "-" + std::to_string(s.CurMonth) + "-" + std::to_string(s.CurDay);
}

bool Contains(const QPolygonF& outline, const QPolygonF& area) {
  for (const QPointF& p : area) {
    if (!outline.containsPoint(p, Qt::OddEvenFill)) return false;
  }
  return true;
}

struct Marked {
  PictureItemKind kind;
  std::int32_t value;
  std::int32_t month = 0;  // a Haab' day's
};

// What the guide rings on a day, as the calendar names it: the number and
// the day sign of the Tzolk'in, the Haab' day with its month's glyph.
TEST(ReadingGuide, RingsTheDaysOwnLabels) {
  const struct {
    CalendarState day;
    Marked number, sign, haabDay, monthGlyph;
  } days[] = {
      // 4 Ahau 3 Kankin, 6 Eznab 11 Yax, 5 Imix 4 Uayeb, 3 Cauac 7 Cumku.
      {StateOf(2012, 12, 21), {PictureItemKind::Number, 4}, {PictureItemKind::DaySign, 19},
       {PictureItemKind::HaabDay, 3, 13}, {PictureItemKind::MonthGlyph, 13}},
      {StateOf(683, 8, 29), {PictureItemKind::Number, 6}, {PictureItemKind::DaySign, 17},
       {PictureItemKind::HaabDay, 11, 9}, {PictureItemKind::MonthGlyph, 9}},
      {StateOf(2017, 3, 31), {PictureItemKind::Number, 5}, {PictureItemKind::DaySign, 0},
       {PictureItemKind::HaabDay, 4, 18}, {PictureItemKind::MonthGlyph, 18}},
      {StateOf(2032, 3, 10), {PictureItemKind::Number, 3}, {PictureItemKind::DaySign, 18},
       {PictureItemKind::HaabDay, 7, 17}, {PictureItemKind::MonthGlyph, 17}},
  };
  for (const auto& day : days) {
    SCOPED_TRACE(DayText(day.day));
    // The table agrees with the engine.
    EXPECT_EQ(day.day.TzolkinNumber, day.number.value);
    EXPECT_EQ(day.day.TzolkinSign, day.sign.value);
    EXPECT_EQ(day.day.HaabDay, day.haabDay.value);
    EXPECT_EQ(day.day.HaabMonth, day.monthGlyph.value);

    const std::vector<PictureItem> items = PictureItemsOf(day.day, kW, kH);
    const ReadingGuide guide = ReadingGuideOf(items, SceneLayoutOf(kW, kH), {});
    ASSERT_EQ(guide.rings.size(), 3u);
    const Marked* expected[3][2] = {{&day.number, nullptr}, {&day.sign, nullptr}, {&day.haabDay, &day.monthGlyph}};
    for (int r = 0; r < 3; ++r) {
      const GuideRing& ring = guide.rings[r];
      std::vector<Marked> marked;
      for (const std::size_t i : ring.items) marked.push_back({items[i].kind, items[i].value, items[i].month});
      ASSERT_EQ(marked.size(), expected[r][1] != nullptr ? 2u : 1u) << "ring " << r;
      for (std::size_t k = 0; k < marked.size(); ++k) {
        EXPECT_EQ(marked[k].kind, expected[r][k]->kind) << "ring " << r;
        EXPECT_EQ(marked[k].value, expected[r][k]->value) << "ring " << r;
        EXPECT_EQ(marked[k].month, expected[r][k]->month) << "ring " << r;
      }
    }
  }
}

// Each ring holds all of what it marks, stands at the mesh while the gears
// stand, follows its labels through a day step, and holds no other label.
TEST(ReadingGuide, RingsHoldTheirLabelsAndNoOthers) {
  const SceneLayout layout = SceneLayoutOf(kW, kH);
  for (const CalendarState& day : {StateOf(2012, 12, 21), StateOf(1970, 1, 1), StateOf(9999, 12, 31)}) {
    for (int k = 0; k <= kSubSteps; ++k) {
      CalendarState turned = day;
      TurnToSubStep(turned, StepDirection::Forward, k);
      SCOPED_TRACE(DayText(day) + " sub-step " + std::to_string(k));
      const std::vector<PictureItem> items = PictureItemsOf(turned, kW, kH);
      const ReadingGuide guide = ReadingGuideOf(items, layout, {});
      ASSERT_EQ(guide.rings.size(), 3u);
      for (const GuideRing& ring : guide.rings) {
        for (std::size_t i = 0; i < items.size(); ++i) {
          const bool marked = std::find(ring.items.begin(), ring.items.end(), i) != ring.items.end();
          if (marked) {
            EXPECT_TRUE(Contains(ring.outline, items[i].area)) << "item " << i;
          } else {
            EXPECT_FALSE(ring.outline.containsPoint(items[i].area.boundingRect().center(), Qt::OddEvenFill))
                << "item " << i << " of kind " << static_cast<int>(items[i].kind);
          }
        }
        if (k == 0) {
          // Beside the mesh: on its line, between the gear and the Haab' band.
          const QRectF box = ring.outline.boundingRect();
          EXPECT_LE(std::abs(box.center().y() - layout.ring.y), 12.0);
          EXPECT_GT(box.left(), layout.gear.x);
          EXPECT_LT(box.right(), layout.haab.x - kHaabInnerRadius);
        }
      }
    }
  }
}

// The names and arrows stand on the picture's white: off every label and
// read-out, inside the picture, the Tzolk'in inside the white disc of the
// 13-tooth gear, the Haab' right of its band, the Long Count off the ring,
// at the window's size and at the larger sizes a picture is drawn at.
TEST(ReadingGuide, NamesStandClearOfThePicture) {
  const GuideNames languages[] = {
      {},
      {QStringLiteral("Tzolk'in"), QStringLiteral("Haab'"), QStringLiteral("Lange Zählung")},
      {QStringLiteral("Tzolk'in"), QStringLiteral("Haab'"), QStringLiteral("Cuenta Larga")},
  };
  for (const QSize size : {QSize(kW, kH), QSize(1280, 800), QSize(1920, 1080), QSize(3840, 2160)}) {
    const SceneLayout layout = SceneLayoutOf(size.width(), size.height());
    for (const GuideNames& names : languages) {
      for (const CalendarState& day : {StateOf(2012, 12, 21), StateOf(8888, 8, 28)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()) + " " +
                     names.longCount.toStdString() + " " + DayText(day));
        const std::vector<PictureItem> items = PictureItemsOf(day, size.width(), size.height());
        const ReadingGuide guide = ReadingGuideOf(items, layout, names);
        ASSERT_EQ(guide.labels.size(), 3u);
        ASSERT_EQ(guide.arrows.size(), 2u);
        std::vector<QRectF> marks;
        for (const GuideLabel& label : guide.labels) marks.push_back(label.cell);
        for (const GuideArrow& arrow : guide.arrows) {
          marks.push_back(QRectF(arrow.line.p1(), arrow.line.p2()).normalized() | arrow.head.boundingRect());
        }
        for (const QRectF& mark : marks) {
          EXPECT_TRUE(QRectF(0, 0, size.width(), size.height()).contains(mark));
          for (const PictureItem& item : items) {
            EXPECT_FALSE(item.area.boundingRect().intersects(mark))
                << "on an item of kind " << static_cast<int>(item.kind);
          }
        }
        const QRectF tzolkin = guide.labels[0].cell;
        for (const QPointF corner : {tzolkin.topLeft(), tzolkin.topRight(), tzolkin.bottomLeft(), tzolkin.bottomRight()}) {
          EXPECT_LT(std::hypot(corner.x() - layout.gear.x, corner.y() - layout.gear.y), kGearDiscRadius);
        }
        EXPECT_FALSE(tzolkin.intersects(QRectF(layout.gear.x - kGearHubRadius, layout.gear.y - kGearHubRadius,
                                               2 * kGearHubRadius + 1, 2 * kGearHubRadius + 1)));
        EXPECT_GT(guide.labels[1].cell.left(), layout.haab.x - (kHaabInnerRadius - kToothDepth));
        const QRectF longCount = guide.labels[2].cell;
        const double dx = std::max({longCount.left() - layout.ring.x, 0.0, layout.ring.x - longCount.right()});
        const double dy = std::max({longCount.top() - layout.ring.y, 0.0, layout.ring.y - longCount.bottom()});
        EXPECT_GT(std::hypot(dx, dy), kRingOuterRadius);
      }
    }
  }
}

class GuideDrawing : public ::testing::Test {
 protected:
  QImage Drawn(const CalendarState& s, bool guide, bool print = false, qreal dpr = 1.0) {
    testing::FixtureGlyphs freshGlyphs;
    Scene scene(freshGlyphs.Source());
    PictureStyle style;
    style.readingGuide = guide;
    style.print = print;
    scene.SetStyle(style);
    return scene.Render(s, kW, kH, dpr).copy();
  }
};

// Off unless asked for; on, it adds ink only within its own bounds: in its
// own colour on screen, in greys in print, at the window's scale and at a
// 4K screen's.
TEST_F(GuideDrawing, DrawnOnlyWhenAskedAndOnlyWhereItStands) {
  EXPECT_FALSE(Scene().Style().readingGuide);
  const CalendarState s = StateOf(2012, 12, 21);
  const std::vector<PictureItem> items = PictureItemsOf(s, kW, kH);
  const ReadingGuide guide = ReadingGuideOf(items, SceneLayoutOf(kW, kH), {});
  for (const bool print : {false, true}) {
    for (const qreal dpr : {1.0, 3840.0 / kW}) {
      SCOPED_TRACE(std::string(print ? "print" : "colour") + " at " + std::to_string(dpr));
      const QImage without = Drawn(s, false, print, dpr);
      const QImage with = Drawn(s, true, print, dpr);
      const QRect bounds = QRectF(guide.Bounds().topLeft() * dpr, guide.Bounds().size() * dpr).toAlignedRect();
      int changed = 0, outside = 0, guideInk = 0, coloured = 0;
      for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
          const QRgb p = with.pixel(x, y);
          coloured += qRed(p) != qGreen(p) || qGreen(p) != qBlue(p);
          if (p == without.pixel(x, y)) continue;
          ++changed;
          outside += !bounds.contains(x, y);
          guideInk += p == GuideColourOf({.print = print});
        }
      }
      EXPECT_EQ(outside, 0);
      EXPECT_GT(guideInk, 500 * dpr * dpr) << "too little of the guide drawn";
      if (print) {
        EXPECT_EQ(coloured, 0);
      }
      // Each name has ink of its own in the guide's colour.
      for (const GuideLabel& label : guide.labels) {
        const QRect cell = QRectF(label.cell.topLeft() * dpr, label.cell.size() * dpr).toAlignedRect();
        int ink = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
          for (int x = cell.left(); x <= cell.right(); ++x) ink += with.pixel(x, y) == GuideColourOf({.print = print});
        }
        EXPECT_GT(ink, 20 * dpr * dpr) << label.text.toStdString();
      }
    }
  }
}

// Names in another language are drawn anew at once, also by a scene that
// keeps what stands still between the sub-steps of a day step.
TEST_F(GuideDrawing, OtherNamesAreDrawnAnew) {
  testing::FixtureGlyphs glyphs;
  Scene scene(glyphs.Source());
  scene.SetStyle({.readingGuide = true});
  CalendarState s = StateOf(2012, 12, 21);
  scene.Render(s, kW, kH);
  TurnToSubStep(s, StepDirection::Forward, 1);
  const QImage english = scene.Render(s, kW, kH).copy();
  scene.SetGuideNames({QStringLiteral("Tzolk'in"), QStringLiteral("Haab'"), QStringLiteral("Lange Zählung")});
  TurnToSubStep(s, StepDirection::Forward, 2);
  const QImage german = scene.Render(s, kW, kH).copy();

  testing::FixtureGlyphs freshGlyphs;
  Scene fresh(freshGlyphs.Source());
  fresh.SetStyle({.readingGuide = true});
  fresh.SetGuideNames({QStringLiteral("Tzolk'in"), QStringLiteral("Haab'"), QStringLiteral("Lange Zählung")});
  EXPECT_TRUE(german == fresh.Render(s, kW, kH).copy());
  EXPECT_FALSE(english == german);
}

}  // namespace
}  // namespace quoravel
