// Where the picture goes in a box, what stands where in it, at which sizes
// its read-outs stand clear, and how it looks far larger or smaller than the
// window's.
#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>
#include <numbers>

#include "calendar/calendar_round.h"
#include "calendar/day_step.h"
#include "picture/picture_fit.h"
#include "picture/picture_map.h"
#include "picture/read_outs.h"
#include "picture/ring_labels.h"
#include "picture/scene.h"
#include "picture/scene_colours.h"
#include "picture/scene_layout.h"

namespace quoravel {
namespace {

CalendarState StateOf(int y, int m, int d) {
  CalendarState s;
  SetCalendarDate(s, y, m, d);
  return s;
}

TEST(PictureFit, ScalesUniformlyAndCentres) {
  const struct {
    QSize box;
    double ratio, zoom;
    double scale;
    QRect placed;
  } cases[] = {
      {{984, 651}, 1, 1, 1.0, {0, 0, 984, 651}},         // the window's own size
      {{984, 651}, 2, 1, 2.0, {0, 0, 1968, 1302}},       // on a screen of ratio 2
      {{1968, 1356}, 1, 1, 2.0, {0, 27, 1968, 1302}},    // the window at twice its size
      {{1920, 1080}, 1, 1, 1080.0 / 651, {144, 0, 1632, 1080}},
      {{492, 400}, 1, 1, 0.5, {0, 37, 492, 326}},
      {{984, 651}, 1, 2, 2.0, {-492, -325, 1968, 1302}},  // zoomed in about the centre
      {{0, 651}, 1, 1, 0.0, {}},
  };
  for (const auto& c : cases) {
    const PictureFit fit = FitPicture(kPictureSize, c.box, c.ratio, c.zoom);
    EXPECT_DOUBLE_EQ(fit.scale, c.scale) << c.box.width() << "x" << c.box.height();
    EXPECT_EQ(fit.placed, c.placed) << c.box.width() << "x" << c.box.height();
    if (fit.scale > 0) {
      const QPointF middle = PicturePointOf(fit, QPointF(c.box.width(), c.box.height()) / 2, c.ratio);
      EXPECT_NEAR(middle.x(), 492, 1.0);
      EXPECT_NEAR(middle.y(), 325.5, 1.0);
      const QPointF back = BoxPointOf(fit, middle, c.ratio);
      EXPECT_NEAR(back.x(), c.box.width() / 2.0, 1e-9);
      EXPECT_NEAR(back.y(), c.box.height() / 2.0, 1e-9);
    }
  }
}

// A zoomed picture follows its focus but never leaves an edge of the box
// bare; its visible part is the box's worth of it.
TEST(PictureFit, AFocusMovesAZoomedPictureAsFarAsItCoversTheBox) {
  const QSize box(984, 651);
  const QRect deviceBox(0, 0, 984, 651);
  const struct {
    QPointF focus;
    QPoint topLeft;
  } cases[] = {
      {{492, 325.5}, {-492, -326}},   // the middle
      {{582, 325}, {-672, -325}},     // the mesh
      {{0, 0}, {0, 0}},               // the top-left corner: no further
      {{5000, -300}, {-984, 0}},      // far outside: the nearest edges
  };
  for (const auto& c : cases) {
    const PictureFit fit = FitPicture(kPictureSize, box, 1.0, 2.0, c.focus);
    EXPECT_EQ(fit.placed, QRect(c.topLeft, QSize(1968, 1302))) << c.focus.x() << "," << c.focus.y();
    EXPECT_TRUE(fit.placed.contains(deviceBox));
    EXPECT_EQ(fit.visible, deviceBox.translated(-c.topLeft));
  }
  // Unzoomed, a focus changes nothing: the picture stays in the middle.
  EXPECT_EQ(FitPicture(kPictureSize, {1920, 1026}, 1.0, 1.0, QPointF(0, 0)).placed,
            FitPicture(kPictureSize, {1920, 1026}, 1.0).placed);
}

// Zooming at a point keeps the picture point under it there; dragging moves
// the picture with the pointer.
TEST(PictureFit, ZoomAtAPointHoldsItAndPanFollowsTheDrag) {
  for (const double ratio : {1.0, 1.5}) {
    const QSize box(1200, 700);
    const PictureFit before = FitPicture(kPictureSize, box, ratio, 1.5, QPointF(500, 330));
    for (const QPointF at : {QPointF(100, 80), QPointF(900, 650)}) {
      const double zoom = 2.5;
      const PictureFit after =
          FitPicture(kPictureSize, box, ratio, zoom, FocusZoomedAt(kPictureSize, box, ratio, before, zoom, at));
      const QPointF held = PicturePointOf(before, at, ratio);
      const QPointF now = PicturePointOf(after, at, ratio);
      EXPECT_NEAR(now.x(), held.x(), 1.0) << ratio;
      EXPECT_NEAR(now.y(), held.y(), 1.0) << ratio;
    }
    const QPointF shift(-35, 20);
    const PictureFit dragged =
        FitPicture(kPictureSize, box, ratio, 1.5, FocusPannedBy(before, box, ratio, shift));
    EXPECT_NEAR(dragged.placed.left() - before.placed.left(), shift.x() * ratio, 1.0);
    EXPECT_NEAR(dragged.placed.top() - before.placed.top(), shift.y() * ratio, 1.0);
  }
}

TEST(PictureFit, PaintsThePictureWhereItIsPlacedAndWhiteAround) {
  QImage picture(100, 50, QImage::Format_RGB32);
  picture.fill(qRgb(200, 0, 0));
  picture.setDevicePixelRatio(0.5);  // as Render tags it: copied one for one all the same
  const PictureFit fit{0.5, QRect(10, 25, 100, 50), QRect(0, 0, 100, 50)};
  QImage box(120, 100, QImage::Format_RGB32);
  box.fill(qRgb(0, 0, 255));
  {
    QPainter painter(&box);
    PaintFitted(painter, picture, fit, 1.0, box.size());
  }
  for (int y = 0; y < box.height(); ++y) {
    for (int x = 0; x < box.width(); ++x) {
      const bool inside = fit.placed.contains(x, y);
      ASSERT_EQ(box.pixel(x, y), inside ? qRgb(200, 0, 0) : kWhite) << x << "," << y;
    }
  }
}

// Counts the pixels of `image` inside `area` that are ink, not a fill colour.
int InkInside(const QImage& image, const QPolygonF& area) {
  const QRect bounds = area.boundingRect().toAlignedRect() & image.rect();
  int ink = 0;
  for (int y = bounds.top(); y <= bounds.bottom(); ++y)
    for (int x = bounds.left(); x <= bounds.right(); ++x)
      if (area.containsPoint(QPointF(x + 0.5, y + 0.5), Qt::OddEvenFill)) ink += qGray(image.pixel(x, y)) < 100;
  return ink;
}

QPointF Centre(const QPolygonF& area) { return area.boundingRect().center(); }

TEST(PictureMap, NamesEveryLabelWhereItIsDrawnAndTurnsWithTheGears) {
  Scene scene;
  for (int sub : {0, 3}) {
    CalendarState s = StateOf(2012, 12, 21);
    TurnToSubStep(s, StepDirection::Forward, sub);
    const QImage image = scene.Render(s, 984, 651);
    const std::vector<PictureItem> items = PictureItemsOf(s, 984, 651);
    int daySigns = 0, numbers = 0, haabDays = 0, glyphs = 0;
    for (const PictureItem& item : items) {
      SCOPED_TRACE(static_cast<int>(item.kind) * 100 + item.value);
      // (A Haab' label at the top or bottom may lie partly beyond the edge.)
      if (QRectF(image.rect()).contains(item.area.boundingRect())) {
        EXPECT_GT(InkInside(image, item.area), 8) << "nothing drawn where the item is named";
      }
      daySigns += item.kind == PictureItemKind::DaySign;
      numbers += item.kind == PictureItemKind::Number;
      haabDays += item.kind == PictureItemKind::HaabDay;
      glyphs += item.kind == PictureItemKind::LongCountGlyph;
    }
    EXPECT_EQ(daySigns, 20);
    EXPECT_EQ(numbers, 13);
    EXPECT_EQ(glyphs, 5);
    EXPECT_GE(haabDays, 9);
  }
}

TEST(PictureMap, TheDaysOwnLabelsStandAtTheMeshAndTheReadOutsInTheirCorners) {
  const CalendarState s = StateOf(2012, 12, 21);  // 4 Ahau 3 Kankin, 13.0.0.0.0
  const std::vector<PictureItem> items = PictureItemsOf(s, 984, 651);
  const SceneLayout layout = SceneLayoutOf(984, 651);
  auto current = [&](PictureItemKind kind) -> const PictureItem& {
    for (const PictureItem& item : items)
      if (item.kind == kind && item.current) return item;
    ADD_FAILURE() << "no current item of kind " << static_cast<int>(kind);
    return items.front();
  };
  const PictureItem& sign = current(PictureItemKind::DaySign);
  EXPECT_EQ(sign.value, 19);
  // Just above the horizontal through the ring's centre, on its right, by the mesh.
  EXPECT_GT(Centre(sign.area).x(), layout.ring.x + 180);
  EXPECT_NEAR(Centre(sign.area).y(), layout.ring.y, 40);
  EXPECT_EQ(PictureItemAt(items, Centre(sign.area)), &sign);
  EXPECT_EQ(current(PictureItemKind::Number).value, 4);
  EXPECT_GT(Centre(current(PictureItemKind::Number).area).x(), layout.gear.x + 80);
  EXPECT_EQ(current(PictureItemKind::HaabDay).value, 3);
  EXPECT_EQ(current(PictureItemKind::HaabDay).month, 13);
  EXPECT_EQ(current(PictureItemKind::MonthGlyph).value, 13);

  const struct {
    QPointF point;
    PictureItemKind kind;
    int value, place;
  } lookups[] = {
      {{60, 30}, PictureItemKind::TzolkinReadOut, 0, 0},
      {{900, 30}, PictureItemKind::HaabReadOut, 0, 0},
      {{900, 612}, PictureItemKind::DateReadOut, 0, 0},
      {{60, 615}, PictureItemKind::LongCountReadOut, 0, 0},
      {{57, 580}, PictureItemKind::LongCountGlyph, 13, 0},
      {{194, 580}, PictureItemKind::LongCountGlyph, 0, 4},
  };
  for (const auto& l : lookups) {
    const PictureItem* item = PictureItemAt(items, l.point);
    ASSERT_NE(item, nullptr) << l.point.x() << "," << l.point.y();
    EXPECT_EQ(item->kind, l.kind);
    EXPECT_EQ(item->value, l.value);
    EXPECT_EQ(item->place, l.place);
  }
  EXPECT_EQ(PictureItemAt(items, QPointF(10, 300)), nullptr) << "the white ground names nothing";

  // A quarter of a day step later the day sign has turned with the ring.
  CalendarState turned = s;
  TurnToSubStep(turned, StepDirection::Forward, 2);
  for (const PictureItem& item : PictureItemsOf(turned, 984, 651)) {
    if (item.kind != PictureItemKind::DaySign || !item.current) continue;
    const QPointF before = Centre(sign.area) - QPointF(layout.ring.x, layout.ring.y);
    const QPointF after = Centre(item.area) - QPointF(layout.ring.x, layout.ring.y);
    const double turn = std::atan2(after.y(), after.x()) - std::atan2(before.y(), before.x());
    EXPECT_NEAR(turn, 2 * std::numbers::pi / 80, 0.01) << "clockwise on screen by two sub-steps";
  }
}

TEST(ReadOuts, StandClearAtTheWindowsSizeAndNotWhereTheGearsReachThem) {
  const struct {
    int width, height;
    bool clear;
  } sizes[] = {
      {984, 651, true},   {1920, 1080, true}, {7000, 7000, true}, {960, 600, true},
      {640, 426, false},  // the Long Count runs into the date, the Haab' read-out onto the band
      {800, 600, false},  {984, 2000, false}, {8192, 8192, false}, {16384, 651, false},
      {3000, 100, false},  // the Tzolk'in read-out and the glyph line share their rows
  };
  for (const auto& s : sizes) {
    EXPECT_EQ(ReadOutsStandClear(s.width, s.height), s.clear) << s.width << "x" << s.height;
  }
}

// On the circle of the band's middle the picture is cream, and white just
// beyond either edge, all round what the picture shows of the Haab' gear
// beyond its labels, at sizes where it is an arc and where it is more
// (drawn at a quarter).
TEST(SceneSizes, TheHaabBandIsWholeAtEverySize) {
  Scene scene;
  const CalendarState s = StateOf(2012, 12, 21);
  const struct {
    int width, height;
  } sizes[] = {{7000, 7000}, {8000, 5000}, {12000, 3000}, {16384, 9000}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    const double scale = 0.25;
    const QImage image = scene.Render(s, size.width, size.height, scale);
    const SceneLayout layout = SceneLayoutOf(size.width, size.height);
    int checked = 0;
    for (double degrees = 0; degrees < 360; degrees += 1.5) {
      // Away from the labels by the mesh and from the read-outs' rows.
      if (std::fabs(degrees - 180) < 12) continue;
      const double a = degrees * std::numbers::pi / 180;
      for (const auto& [radius, colour] : {std::pair{4025.0, kHaabColour}, std::pair{3925.0, kWhite},
                                           std::pair{4125.0, kWhite}}) {
        const double x = layout.haab.x + radius * std::cos(a), y = layout.haab.y - radius * std::sin(a);
        if (x < 0 || y < 60 || x >= size.width || y >= size.height - 100) continue;
        ASSERT_EQ(image.pixel(static_cast<int>(x * scale), static_cast<int>(y * scale)), colour)
            << "radius " << radius << " at " << degrees << " degrees";
        ++checked;
      }
    }
    EXPECT_GT(checked, 10);
  }
}

TEST(SceneSizes, HalfScaleIsTheWholePictureAtHalfSize) {
  Scene scene;
  const QImage image = scene.Render(StateOf(2012, 12, 21), 984, 651, 0.5);
  EXPECT_EQ(image.size(), QSize(492, 326));
  const SceneLayout layout = SceneLayoutOf(984, 651);
  EXPECT_EQ(image.pixel(layout.gear.x / 2, layout.gear.y / 2), kGearColour);
  EXPECT_EQ(image.pixel((layout.gear.x + 50) / 2, layout.gear.y / 2), kWhite);
  int dateInk = 0;  // the date, bottom right
  for (int y = 296; y < 316; ++y)
    for (int x = 390; x < 470; ++x) dateInk += qGray(image.pixel(x, y)) < 128;
  EXPECT_GT(dateInk, 40);
}

}  // namespace
}  // namespace quoravel
