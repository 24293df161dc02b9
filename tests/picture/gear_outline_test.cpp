#include "picture/gear_outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "calendar/calendar_round.h"

namespace quoravel {
namespace {

std::vector<OutlinePoint> Points(const GearOutline& o) { return {o.View().begin(), o.View().end()}; }

TEST(GearOutline, RingToothZeroCornersAndPointCounts) {
  const GearOutline ring = GearOutlineOf(20, 342, 325, 240, std::numbers::pi / 40);
  ASSERT_EQ(ring.count, 80);
  const std::vector<OutlinePoint> first(ring.points.begin(), ring.points.begin() + 4);
  EXPECT_EQ(first, (std::vector<OutlinePoint>{{581, 308}, {571, 305}, {566, 273}, {575, 267}}));
  EXPECT_EQ(GearOutlineOf(13, 410, 325, 130, std::numbers::pi / 26).count, 52);
}

TEST(GearOutline, OutlineRunsCounterclockwiseToothByTooth) {
  // Tooth f's corners sit at positions 4f..4f+3 and equal ToothCorners(f).
  const GearOutline gear = GearOutlineOf(13, 410, 325, 130, 0.3);
  for (int f = 0; f < 13; ++f) {
    const auto corners = ToothCorners(f, 13, 410, 325, 130, 0.3);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(gear.points[4 * f + c], corners[c]) << f << "/" << c;
  }
  // Shoelace area in screen coordinates: negative for counterclockwise on screen.
  long long twiceArea = 0;
  for (int i = 0; i < gear.count; ++i) {
    const OutlinePoint a = gear.points[i];
    const OutlinePoint b = gear.points[(i + 1) % gear.count];
    twiceArea += static_cast<long long>(a.x) * b.y - static_cast<long long>(b.x) * a.y;
  }
  EXPECT_LT(twiceArea, 0);
}

TEST(GearOutline, RoundsHalvesToEven) {
  // With phase = d = 2/r the first outer corner lies exactly at angle 0, so
  // its coordinates are cx + r and cy exactly; pick centres that land on .5.
  const double r = 4.0;
  const double d = 2.0 / r;
  struct Case {
    double cx, cy;
    OutlinePoint corner;
  };
  const Case cases[] = {{-1.5, 6.5, {2, 6}}, {-0.5, 7.5, {4, 8}}, {-6.5, -2.5, {-2, -2}}};
  for (const Case& c : cases) {
    EXPECT_EQ(ToothCorners(0, 1, c.cx, c.cy, r, d)[0], c.corner) << c.cx << "," << c.cy;
  }
}

TEST(GearArcOutline, HaabOuterArcAtMainWindowSize) {
  const GearOutline arc = GearArcOutlineOf(360, 4654, 325, 4080, -std::numbers::pi / 80, 984, 651);
  EXPECT_EQ(arc.teeth, 16);
  EXPECT_EQ(arc.firstTooth, 175);
  ASSERT_EQ(arc.count, 66);
  const auto p = Points(arc);
  EXPECT_EQ(std::vector<OutlinePoint>(p.begin(), p.begin() + 4),
            (std::vector<OutlinePoint>{{607, -192}, {616, -187}, {612, -155}, {602, -153}}));
  EXPECT_EQ(std::vector<OutlinePoint>(p.end() - 6, p.end()),
            (std::vector<OutlinePoint>{{611, 873}, {621, 876}, {626, 907}, {617, 912}, {994, 661},
                                       {994, -10}}));
  for (int f = 0; f < 360; ++f) {
    EXPECT_EQ(ArcToothVisible(f, 360, 4654, 325, 4080, -std::numbers::pi / 80, 984, 651), f >= 175 && f <= 190)
        << f;
  }
}

TEST(GearArcOutline, HaabInnerArcHasSeventeenTeeth) {
  const GearOutline arc = GearArcOutlineOf(360, 4654, 325, 3970, -std::numbers::pi / 80, 984, 651);
  EXPECT_EQ(arc.teeth, 17);
  EXPECT_EQ(arc.firstTooth, 174);
  EXPECT_EQ(arc.count, 70);
}

// The first outer corner of tooth 0 with phase 0 is at angle -d, so choosing
// the centre puts it exactly on a bound.
struct BoundCase {
  const char* name;
  double cxFromCorner;  // centre x minus the corner's x offset
  double cyFromCorner;
  bool visible;
};

TEST(GearArcOutline, ToothOnABoundIsNotVisible) {
  const double r = 1000.0;
  const double a = -2.0 / r;
  const double dx = r * std::cos(a);
  const double dy = -r * std::sin(a);
  const int w = 984, h = 651;
  const BoundCase cases[] = {
      {"y = -250", 0, -250, false},        {"y just below -250", 0, -249.5, true},
      {"y = H + 250", 0, h + 250.0, false}, {"y just above H + 250", 0, h + 249.5, true},
      {"x = W + 100", w + 100.0, 300, false}, {"x just left of W + 100", w + 99.5, 300, true},
  };
  for (const BoundCase& c : cases) {
    // One tooth only (n = 1) so the outcome is that of the tested corner.
    const double cx = c.cxFromCorner - dx;
    const double cy = c.cyFromCorner - dy;
    EXPECT_EQ(ArcToothVisible(0, 1, cx, cy, r, 0.0, w, h), c.visible) << c.name;
    EXPECT_EQ(GearArcOutlineOf(1, cx, cy, r, 0.0, w, h).teeth, c.visible ? 1 : 0) << c.name;
  }
}

TEST(GearArcOutline, SeamBetweenLastAndFirstToothGivesOneTopToBottomRun) {
  // The same arc gathered in tooth order 175..190 or across the seam 355..359,
  // 0..10 (phase moved by 180 teeth) must give the same sorted outline.
  const GearOutline plain = GearArcOutlineOf(360, 4654, 325, 4080, -std::numbers::pi / 80, 984, 651);
  const double shift = 180.0 * 2.0 * std::numbers::pi / 360.0;
  const GearOutline seam = GearArcOutlineOf(360, 4654, 325, 4080, -std::numbers::pi / 80 - shift, 984, 651);
  EXPECT_EQ(seam.firstTooth, 0);
  ASSERT_EQ(seam.count, plain.count);
  for (int i = 0; i + 3 < seam.count; ++i) {  // tooth corners only
    EXPECT_LE(seam.points[i].y, seam.points[i + 1].y) << i;
  }
  for (int i = 0; i < seam.count; ++i) {
    EXPECT_NEAR(seam.points[i].x, plain.points[i].x, 1) << i;
    EXPECT_NEAR(seam.points[i].y, plain.points[i].y, 1) << i;
  }
}

TEST(GearArcOutline, EqualYKeepsExchangeOrder) {
  // A gear whose tooth corners meet the same rows: a tiny gear centred in the
  // picture has symmetric corners, so several share a y. The exchange order
  // swaps only on strictly greater y: check the run is sorted and that points
  // with equal y appear in the order the exchange algorithm leaves them.
  const GearOutline arc = GearArcOutlineOf(4, 100, 100, 50, 0.0, 984, 651);
  std::vector<OutlinePoint> gathered;
  for (int f = 0; f < 4; ++f) {
    const auto c = ToothCorners(f, 4, 100, 100, 50, 0.0);
    gathered.insert(gathered.end(), c.begin(), c.end());
  }
  for (std::size_t i = 0; i + 1 < gathered.size(); ++i)
    for (std::size_t j = i + 1; j < gathered.size(); ++j)
      if (gathered[i].y > gathered[j].y) std::swap(gathered[i], gathered[j]);
  ASSERT_EQ(arc.count, 18);
  EXPECT_EQ(std::vector<OutlinePoint>(arc.points.begin(), arc.points.begin() + 16), gathered);
  bool sawTie = false;
  for (std::size_t i = 0; i + 1 < gathered.size(); ++i) sawTie |= gathered[i].y == gathered[i + 1].y;
  EXPECT_TRUE(sawTie) << "fixture should contain points of equal y";
}

// The arc keeps exactly the teeth the visibility test passes, whatever part
// of the gear faces the picture: phases all round the gear, both Haab' radii,
// gears that reach into the picture, gears wholly left of its edge, and
// pictures where only the bound on the right limits the arc.
TEST(GearArcOutline, KeepsExactlyTheTeethThatPassTheTest) {
  struct Gear {
    int n;
    double cx, cy, r;
    int width, height;
  } gears[] = {
      {360, 4654, 325, 4080, 984, 651}, {360, 4654, 325, 3970, 984, 651},
      {360, 4654, 325, 4080, 300, 200}, {13, 200, 100, 90, 400, 300},
      {50, 1500, 300, 1000, 984, 651},  {360, 4654, 325, 4080, 9000, 651},
      {7, -500, 0, 100, 984, 651},
      // Pictures so tall that only the right-hand bound limits the arc.
      {360, 4654, 10000, 4080, 984, 20000}, {50, 1500, 5000, 1000, 984, 10000},
  };
  for (const Gear& g : gears) {
    for (int step = 0; step < 720; ++step) {
      const double phase = -20.0 + step * (40.0 / 719.0);
      int visible = 0, first = -1;
      for (int f = 0; f < g.n; ++f) {
        if (!ArcToothVisible(f, g.n, g.cx, g.cy, g.r, phase, g.width, g.height)) continue;
        if (first < 0) first = f;
        ++visible;
      }
      const GearOutline arc = GearArcOutlineOf(g.n, g.cx, g.cy, g.r, phase, g.width, g.height);
      ASSERT_EQ(arc.teeth, std::min(visible, kMaxArcTeeth)) << g.n << " teeth, phase " << phase;
      ASSERT_EQ(arc.firstTooth, first) << g.n << " teeth, phase " << phase;
    }
  }
}

TEST(GearArcOutline, HugePictureNeverOverflowsTheBuffer) {
  // Every one of 360 teeth is visible in a picture this large; an arc holds half.
  const GearOutline arc = GearArcOutlineOf(360, 5000, 5000, 4080, 0.0, 20000, 20000);
  EXPECT_EQ(arc.teeth, kMaxArcTeeth);
  EXPECT_EQ(arc.count, 4 * kMaxArcTeeth + 2);
  EXPECT_LE(arc.count, kOutlineCapacity);
  EXPECT_EQ(arc.points[arc.count - 2], (OutlinePoint{20010, 20010}));
  EXPECT_EQ(arc.points[arc.count - 1], (OutlinePoint{20010, -10}));
  const GearOutline gear = GearOutlineOf(400, 0, 0, 1000, 0.0);
  EXPECT_EQ(gear.teeth, kMaxGearTeeth);
  EXPECT_EQ(gear.count, 4 * kMaxGearTeeth);
}

}  // namespace
}  // namespace quoravel
