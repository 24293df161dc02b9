#include "picture/scene.h"

#include <QChar>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "calendar/long_count.h"
#include "picture/bar_dot_numerals.h"
#include "picture/canvas.h"
#include "picture/gear_motion.h"
#include "picture/gear_outline.h"
#include "picture/glyph_font.h"
#include "picture/halo.h"
#include "picture/haab_labels.h"
#include "picture/picture_map.h"
#include "picture/read_outs.h"
#include "picture/reading_guide.h"
#include "picture/ring_labels.h"
#include "picture/scene_colours.h"
#include "picture/text_styles.h"

namespace quoravel {

// The line that joins a name to its glyph, in the picture's pixels.
constexpr qreal kLeaderStroke = 0.75;

Scene::Scene() : Scene(ResourceAssetBytes) {}

Scene::Scene(AssetBytesSource glyphSource) : glyphs_(std::move(glyphSource)) {
  for (int m = 0; m < static_cast<int>(monthNames_.size()); ++m) monthNames_[m] = QStringLiteral("month glyph %1").arg(m);
}

QImage Scene::Render(const CalendarState& state, int width, int height, qreal dpr) {
  return Render(state, width, height, dpr, QRect(0, 0, qRound(width * dpr), qRound(height * dpr)));
}

bool Scene::MakeWhiteFrame(QImage& frame, QSize pixels, qreal dpr) {
  // The last picture's pixels are drawn over when nobody holds them any more:
  // a fresh image of this size would cost more than all its white.
  if (frame.size() != pixels || !frame.isDetached()) {
    frame = QImage();  // let go before the next is made
    frame = QImage(pixels, QImage::Format_RGB32);
  }
  if (frame.isNull()) return false;
  frame.setDevicePixelRatio(dpr);
  frame.fill(kWhite);
  return true;
}

namespace {

// What a turn of the gears can change, in the picture's own pixels: the
// square about the ring, which holds the 13-tooth gear, and the strip of
// the Haab' gear's band with its labels down the picture. Empty when the
// Haab' gear shows more of itself than an arc.
QRegion TurningArea(const SceneLayout& layout) {
  // The ring's teeth and the day signs that stand out over them.
  constexpr int kRingReach = static_cast<int>(kRingOuterRadius) + 40;
  const QRect ring(layout.ring.x - kRingReach, layout.ring.y - kRingReach, 2 * kRingReach + 1,
                   2 * kRingReach + 1);
  // The band's inner arc at the picture's top and bottom, and the labels'
  // farthest reach: a day number and, 35 pixels on, its month glyph.
  const double halfHeight = layout.height / 2.0 + 41.0;
  if (halfHeight >= kHaabInnerRadius - 120.0) return {};
  const double innerArc = layout.haab.x - std::sqrt(kHaabInnerRadius * kHaabInnerRadius - halfHeight * halfHeight);
  const double labels = (layout.haab.x + 5) - std::sqrt(kHaabLabelRadius * kHaabLabelRadius - halfHeight * halfHeight) + 120.0;
  const int left = layout.haab.x - static_cast<int>(kHaabOuterRadius) - 4;
  const int right = static_cast<int>(std::ceil(std::max(innerArc, labels))) + 4;
  return QRegion(ring) + QRegion(left, -1, right - left + 1, layout.height + 2);
}

}  // namespace

QImage Scene::Render(const CalendarState& state, int width, int height, qreal dpr, QRect visible,
                     bool withReadOuts) {
  const ReadOuts texts = ReadOutsOf(state);
  const SceneLayout layout = SceneLayoutOf(width, height);
  const Ground ground{texts, width, height, dpr, visible, style_, withReadOuts};
  // Sign names turn beyond the area a sub-step draws again.
  const bool groundKept = ground_ == ground && frame_.isDetached() && !style_.signNames;
  ground_.reset();
  lastChanged_ = QRegion(QRect(QPoint(0, 0), visible.size()));
  QRegion clip;
  if (groundKept) {
    // Only where the gears turn, in the image's device pixels.
    const QRegion turning = TurningArea(layout);
    if (!turning.isEmpty()) {
      QRegion device;
      for (const QRect& r : turning) {
        device += QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr).toAlignedRect().adjusted(-1, -1, 1, 1);
      }
      clip = device.translated(-visible.topLeft()).intersected(lastChanged_);
      lastChanged_ = clip;
      for (const QRect& r : clip) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
          std::fill_n(reinterpret_cast<QRgb*>(frame_.scanLine(y)) + r.left(), r.width(), kWhite);
        }
      }
    }
  }
  if (clip.isEmpty()) {
    // Too large for memory: nothing drawn, and no painter on a null image.
    if (!MakeWhiteFrame(frame_, visible.size(), dpr)) return {};
  }
  Draw(state, texts, layout, visible.topLeft(), clip, withReadOuts);
  ground_ = ground;
  return frame_;
}

QImage Scene::RenderReadOuts(const CalendarState& state, int width, int height, qreal dpr, QRect part) {
  if (part.isEmpty()) return {};
  QImage ink(part.size(), QImage::Format_ARGB32_Premultiplied);
  if (ink.isNull()) return {};
  ink.fill(Qt::transparent);
  ink.setDevicePixelRatio(dpr);
  {
    Canvas canvas(ink, labels_, part.topLeft());
    canvas.SetBrushClear();
    DrawItems(canvas, PictureItemsOf(state, width, height),
              [](const PictureItem& item) { return IsReadOut(item.kind); });
  }
  // A halo a logical pixel and a half wide: the ink reads over teeth and bands.
  return WithHalo(ink, std::max(1, static_cast<int>(std::lround(1.5 * dpr))));
}

void Scene::PrepareLabels(const CalendarState& state, int width, int height, qreal dpr, QRect visible) {
  std::optional<TextStyle> style;
  QFont font;
  for (const PictureItem& item : PictureItemsOf(state, width, height, {.signNames = style_.signNames})) {
    if (item.kind == PictureItemKind::MonthGlyph) {
      const MonthGlyphImage glyph = MonthGlyphOf(item, dpr);
      PrepareBitmap(labels_, glyph.image, glyph.name, item.anchor.x, item.anchor.y, dpr, visible.topLeft(),
                    visible.size());
      continue;
    }
    if (item.text.isEmpty() || (item.kind == PictureItemKind::LongCountGlyph && style_.numerals == LongCountNumerals::BarDot)) {
      continue;
    }
    if (style != item.style) {
      style = item.style;
      font = FontOf(item.style);
    }
    PrepareLabel(labels_, font, item.text, item.anchor.x, item.anchor.y, EscapementOf(item.degrees), dpr,
                 visible.topLeft(), visible.size());
  }
}

void Scene::Draw(const CalendarState& state, const ReadOuts& texts, const SceneLayout& layout, QPoint origin,
                 const QRegion& clip, bool withReadOuts) {
  Canvas canvas(frame_, labels_, origin);
  if (!clip.isEmpty()) canvas.ClipTo(clip);
  DrawGears(canvas, layout, state.GearAngle);
  canvas.SetBrushClear();
  const std::vector<PictureItem> items =
      PictureItemsOf(state, texts, layout.width, layout.height, {.signNames = style_.signNames});
  DrawItems(canvas, items, [withReadOuts](const PictureItem& item) { return withReadOuts || !IsReadOut(item.kind); });
  if (style_.readingGuide) DrawReadingGuide(canvas, ReadingGuideOf(items, layout, guideNames_));
}

void Scene::SetGuideNames(const GuideNames& names) {
  if (names == guideNames_) return;
  guideNames_ = names;
  // The names stand where a sub-step does not draw again.
  ground_.reset();
}

void Scene::DrawItems(Canvas& canvas, std::span<const PictureItem> items,
                      const std::function<bool(const PictureItem&)>& wanted) {
  std::optional<TextStyle> current;
  for (const PictureItem& item : items) {
    if (!wanted(item)) continue;
    if (item.kind == PictureItemKind::MonthGlyph) {
      DrawMonthGlyph(canvas, item);
      continue;
    }
    if (item.kind == PictureItemKind::LongCountGlyph && style_.numerals == LongCountNumerals::BarDot) {
      DrawBarDotNumeral(canvas, item);
      continue;
    }
    if (current != item.style) {
      SetTextStyle(canvas, item.style);
      current = item.style;
    }
    canvas.SetFontAngle(item.degrees);
    canvas.TextOut(item.anchor.x, item.anchor.y, item.text);
    if (!item.leader.isNull()) {
      QPainterPath leader(item.leader.p1());
      leader.lineTo(item.leader.p2());
      canvas.Ink({}, leader, kLeaderStroke);
    }
  }
}

void Scene::DrawGears(Canvas& canvas, const SceneLayout& layout, double g) const {
  const PixelPoint a = layout.ring;
  const PixelPoint b = layout.gear;
  const GearMotion motion = GearMotionOf(g);
  const WheelColours colours = WheelColoursOf(style_);

  // The ring's band, and its white inside left as the ground is.
  canvas.SetBrushColor(colours.ring);
  canvas.Band(GearOutlineOf(kRingTeeth, a.x, a.y, kRingOuterRadius, motion.ringPhase).View(),
              GearOutlineOf(kRingTeeth, a.x, a.y, kRingInnerRadius, motion.ringPhase).View());
  canvas.SetBrushColor(colours.gear);
  canvas.Polygon(GearOutlineOf(kGearTeeth, b.x, b.y, kGearRadius, motion.gearPhase).View());
  // Discs of 2r + 1 pixels across centred on the gear's centre pixel.
  canvas.SetBrushColor(kWhite);
  canvas.Ellipse(b.x - kGearDiscRadius, b.y - kGearDiscRadius, b.x + kGearDiscRadius + 1, b.y + kGearDiscRadius + 1);
  canvas.SetBrushColor(colours.gear);
  canvas.Ellipse(b.x - kGearHubRadius, b.y - kGearHubRadius, b.x + kGearHubRadius + 1, b.y + kGearHubRadius + 1);
  DrawHaabGear(canvas, layout, motion.haabPhase);
}

void Scene::DrawHaabGear(Canvas& canvas, const SceneLayout& layout, double phase) const {
  const PixelPoint c = layout.haab;
  canvas.SetBrushColor(WheelColoursOf(style_).haab);
  const GearOutline outer =
      GearArcOutlineOf(kHaabTeeth, c.x, c.y, kHaabOuterRadius, phase, layout.width, layout.height);
  const GearOutline inner =
      GearArcOutlineOf(kHaabTeeth, c.x, c.y, kHaabInnerRadius, phase, layout.width, layout.height);
  if (ArcShowsHalfAtMost(c.x, layout.width) && outer.runsDownward && inner.runsDownward) {
    // The cream band between the arcs; beyond the inner arc the ground stays white.
    canvas.Band(outer.View(), inner.View());
    return;
  }
  // A picture this large shows more of the gear than an arc can: the whole
  // gear, of which it shows a part.
  canvas.Band(GearOutlineOf(kHaabTeeth, c.x, c.y, kHaabOuterRadius, phase).View(),
              GearOutlineOf(kHaabTeeth, c.x, c.y, kHaabInnerRadius, phase).View());
}

Scene::MonthGlyphImage Scene::MonthGlyphOf(const PictureItem& item, qreal dpr) {
  const QImage& glyph = glyphs_.GlyphOf(item.value, dpr);
  // In print every tone of the glyph is a grey; AND on white keeps it one.
  if (style_.print) {
    return {glyph.convertToFormat(QImage::Format_Grayscale8), monthNames_[item.value] + QStringLiteral(" in grey")};
  }
  return {glyph, monthNames_[item.value]};
}

void Scene::DrawMonthGlyph(Canvas& canvas, const PictureItem& item) {
  const MonthGlyphImage glyph = MonthGlyphOf(item, canvas.DevicePixelRatio());
  canvas.SetCopyModeAnd();
  canvas.Draw(item.anchor.x, item.anchor.y, glyph.image, glyph.name);
}

void Scene::DrawBarDotNumeral(Canvas& canvas, const PictureItem& item) const {
  const QFontMetricsF metrics(FontOf(kGlyphLineText));
  const QRectF box =
      NumeralBoxOf(QPointF(item.anchor.x, item.anchor.y), metrics.ascent(), PixelSizeOfPoints(kGlyphLineText.points));
  const BarDotInk ink = InkOf(BarDotNumeralOf(item.value, box));
  canvas.Ink(ink.filled, ink.stroked, ink.strokeWidth);
}

void Scene::DrawReadingGuide(Canvas& canvas, const ReadingGuide& guide) const {
  const QRgb ink = GuideColourOf(style_);
  QPainterPath lines, heads;
  for (const GuideRing& ring : guide.rings) {
    lines.addPolygon(ring.outline);
    lines.closeSubpath();
  }
  for (const GuideArrow& arrow : guide.arrows) {
    lines.moveTo(arrow.line.p1());
    lines.lineTo(arrow.line.p2());
    heads.addPolygon(arrow.head);
  }
  for (const QPolygonF& bracket : guide.brackets) lines.addPolygon(bracket);
  canvas.Ink(heads, lines, kGuideStroke, ink);
  SetTextStyle(canvas, kGuideText);
  for (const GuideLabel& label : guide.labels) canvas.InkText(label.anchor.x, label.anchor.y, label.text, ink);
}

}  // namespace quoravel
