#include "picture/name_leaders.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "picture/gear_outline.h"
#include "picture/ring_labels.h"

namespace quoravel {
namespace {

// White kept between a name and the wheels, lines and other names.
constexpr double kClearance = 3.0;
// The room a leader takes beside the names it passes.
constexpr double kLane = 6.0;

// The leftmost x of the Haab' band's teeth on row y.
double BandLeftAt(const SceneLayout& layout, double y) {
  const double dy = y - layout.haab.y;
  return layout.haab.x - std::sqrt(std::max(0.0, kHaabOuterRadius * kHaabOuterRadius - dy * dy));
}

QPointF NearestPointOf(const QRectF& rect, QPointF point) {
  return {std::clamp(point.x(), rect.left(), rect.right()), std::clamp(point.y(), rect.top(), rect.bottom())};
}

bool Hits(const QPolygonF& shape, std::span<const QPolygonF> taken) {
  return std::any_of(taken.begin(), taken.end(), [&](const QPolygonF& area) { return area.intersects(shape); });
}

bool LineHits(const QLineF& line, std::span<const QPolygonF> taken) {
  const int samples = std::max(2, static_cast<int>(line.length()));
  for (int s = 0; s <= samples; ++s) {
    const QPointF at = line.pointAt(double(s) / samples);
    for (const QPolygonF& area : taken) {
      if (area.containsPoint(at, Qt::OddEvenFill)) return true;
    }
  }
  return false;
}

// The glyph's direction outward, on screen (y down).
double AlongOf(double gearAngle, int i) { return DaySignRingLabel(gearAngle, i).theta + std::numbers::pi / 30.0; }

}  // namespace

int SideOfMesh(double gearAngle, int i) {
  const double uy = std::sin(AlongOf(gearAngle, i));
  // Within 9 degrees of the mesh, half the way to the next glyph.
  const double atMesh = std::sin(std::numbers::pi / 20.0);
  if (uy < -atMesh) return -1;
  if (uy > atMesh) return 1;
  return 0;
}

bool NameStandsBesideMesh(double gearAngle, int i) {
  return std::cos(AlongOf(gearAngle, i)) > std::cos(40.0 * std::numbers::pi / 180.0);
}

std::optional<LeaderedName> LeaderedNameOf(const SceneLayout& layout, double gearAngle, int i, double width,
                                           double cellHeight, int side, int rank, double beyond,
                                           std::span<const QPolygonF> taken) {
  const double along = AlongOf(gearAngle, i);
  const double reach = kRingOuterRadius - kToothDepth;  // just beyond the glyph
  const QPointF start(layout.ring.x + reach * std::cos(along), layout.ring.y + reach * std::sin(along));
  double first = start.y() - cellHeight / 2.0;
  first = side > 0 ? std::max(first, beyond + kClearance) : std::min(first, beyond - kClearance - cellHeight);
  for (double top = first;; top += side) {
    if (top < kClearance || top + cellHeight > layout.height - kClearance) return std::nullopt;
    // The band bulges furthest left on the row nearest its centre's.
    const double nearestRow = std::clamp(double(layout.haab.y), top, top + cellHeight);
    const double right = BandLeftAt(layout, nearestRow) - kClearance - rank * kLane;
    const QRectF cell(right - width, top, width, cellHeight);
    if (cell.left() < kClearance) continue;
    const QPointF ring(layout.ring.x, layout.ring.y);
    const QPointF nearest = NearestPointOf(cell, ring);
    if (std::hypot(nearest.x() - ring.x(), nearest.y() - ring.y()) < kRingOuterRadius + kClearance) continue;
    if (Hits(QPolygonF(cell.adjusted(-kClearance, -kClearance, kClearance, kClearance)), taken)) continue;
    const QLineF leader(start, side > 0 ? cell.topRight() : cell.bottomRight());
    if (LineHits(leader, taken)) continue;
    return LeaderedName{cell, leader};
  }
}

}  // namespace quoravel
