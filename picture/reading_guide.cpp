#include "picture/reading_guide.h"

#include <QFontMetricsF>
#include <QVector2D>
#include <cmath>
#include <optional>

namespace quoravel {
namespace {

// How far a ring stands off the ink it goes around.
constexpr double kRingMargin = 3.0;
// The arrows: their length and their heads'.
constexpr double kArrowLength = 22.0;
constexpr double kHeadLength = 7.0;
constexpr double kHeadHalfWidth = 4.0;
// Between a name and the line it stands over or beside.
constexpr double kNameGap = 4.0;

// A four-cornered area (a text cell turned about its anchor, or a
// rectangle) grown by `margin` on every side, along its own edges.
QPolygonF Grown(const QPolygonF& area, double margin) {
  if (area.size() < 4) return {};
  const QPointF p0 = area[0], p1 = area[1], p3 = area[3];
  const QVector2D along(p1 - p0), across(p3 - p0);
  if (along.length() == 0.0f || across.length() == 0.0f) return {};
  const QPointF u = (along.normalized() * static_cast<float>(margin)).toPointF();
  const QPointF v = (across.normalized() * static_cast<float>(margin)).toPointF();
  const QPointF p2 = area[2];
  return QPolygonF({p0 - u - v, p1 + u - v, p2 + u + v, p3 - u + v, p0 - u - v});
}

GuideArrow ArrowOf(QPointF tail, QPointF tip) {
  const QLineF line(tail, tip);
  const QPointF along = (QVector2D(tip - tail).normalized()).toPointF();
  const QPointF across(-along.y(), along.x());
  const QPointF base = tip - along * kHeadLength;
  return {QLineF(tail, base), QPolygonF({tip, base + across * kHeadHalfWidth, base - across * kHeadHalfWidth, tip})};
}

class Names {
 public:
  Names() : metrics_(FontOf(kGuideText)) {}

  GuideLabel At(const QString& text, QPointF topLeft) const {
    const PixelPoint anchor{RoundEven(topLeft.x()), RoundEven(topLeft.y())};
    return {text, anchor, QRectF(anchor.x, anchor.y, metrics_.horizontalAdvance(text), Height())};
  }
  double Width(const QString& text) const { return metrics_.horizontalAdvance(text); }
  double Height() const { return metrics_.ascent() + metrics_.descent(); }

 private:
  QFontMetricsF metrics_;
};

std::optional<std::size_t> CurrentOf(std::span<const PictureItem> items, PictureItemKind kind) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].kind == kind && items[i].current) return i;
  }
  return std::nullopt;
}

// The number and the day sign each in a ring of its own; the Haab' day and
// its month glyph in one.
void AddRings(ReadingGuide& guide, std::span<const PictureItem> items) {
  for (const PictureItemKind kind : {PictureItemKind::Number, PictureItemKind::DaySign}) {
    if (const auto i = CurrentOf(items, kind)) guide.rings.push_back({{*i}, Grown(items[*i].area, kRingMargin)});
  }
  const auto day = CurrentOf(items, PictureItemKind::HaabDay);
  const auto month = CurrentOf(items, PictureItemKind::MonthGlyph);
  if (day && month) {
    const QRectF both = items[*day].area.boundingRect() | items[*month].area.boundingRect();
    guide.rings.push_back(
        {{*day, *month}, QPolygonF(both.adjusted(-kRingMargin, -kRingMargin, kRingMargin, kRingMargin))});
  }
}

}  // namespace

QRectF ReadingGuide::Bounds() const {
  QRectF bounds;
  for (const GuideRing& ring : rings) bounds |= ring.outline.boundingRect();
  for (const GuideArrow& arrow : arrows) {
    bounds |= QRectF(arrow.line.p1(), arrow.line.p2()).normalized() | arrow.head.boundingRect();
  }
  for (const QPolygonF& bracket : brackets) bounds |= bracket.boundingRect();
  for (const GuideLabel& label : labels) bounds |= label.cell;
  const double reach = kGuideStroke / 2 + 1.0;
  return bounds.adjusted(-reach, -reach, reach, reach);
}

ReadingGuide ReadingGuideOf(std::span<const PictureItem> items, const SceneLayout& layout, const GuideNames& names) {
  ReadingGuide guide;
  AddRings(guide, items);
  const Names name;

  // The Tzolk'in: over an arrow across the white disc of the 13-tooth gear,
  // from beside its hub to the disc's edge, where the day's number stands.
  const double meshY = layout.gear.y;
  const QPointF tzolkinTail(layout.gear.x + kGearHubRadius + 6.0, meshY);
  const QPointF tzolkinTip(layout.gear.x + kGearDiscRadius, meshY);
  guide.arrows.push_back(ArrowOf(tzolkinTail, tzolkinTip));
  guide.labels.push_back(name.At(names.tzolkin, QPointF((tzolkinTail.x() + tzolkinTip.x() - name.Width(names.tzolkin)) / 2,
                                                        meshY - kNameGap - name.Height())));

  // The Haab': beside an arrow that points from the white right of the
  // Haab' gear's band at its inner edge, where the day's Haab' label stands.
  const QPointF haabTip(layout.haab.x - kHaabInnerRadius + 3.0, layout.haab.y);
  const QPointF haabTail = haabTip + QPointF(kArrowLength, 0);
  guide.arrows.push_back(ArrowOf(haabTail, haabTip));
  guide.labels.push_back(name.At(names.haab, haabTail + QPointF(kNameGap, -name.Height() / 2)));

  // The Long Count: over a bracket that spans the glyph line.
  QRectF glyphLine;
  for (const PictureItem& item : items) {
    if (item.kind == PictureItemKind::LongCountGlyph) glyphLine |= item.area.boundingRect();
  }
  if (!glyphLine.isEmpty()) {
    const double tick = glyphLine.top() - 2.0, bar = glyphLine.top() - 6.0;
    guide.brackets.push_back(QPolygonF(
        {QPointF(glyphLine.left(), tick), QPointF(glyphLine.left(), bar), QPointF(glyphLine.right(), bar),
         QPointF(glyphLine.right(), tick)}));
    guide.labels.push_back(name.At(names.longCount, QPointF(glyphLine.left(), bar - kNameGap + 1.0 - name.Height())));
  }
  return guide;
}

}  // namespace quoravel
