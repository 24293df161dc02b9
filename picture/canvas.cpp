#include "picture/canvas.h"

#include <QPainterPath>
#include <QPoint>
#include <QPolygon>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <optional>

#include "picture/ring_labels.h"
#include "picture/scene_layout.h"

namespace quoravel {

int PixelSizeOfPoints(int points) { return RoundEven(points * 96.0 / 72.0); }

// The painter works on the image's device pixels and scales by the ratio
// itself: QPainter would take a ratio below 1 as 1, and kept labels are
// copied in device pixels.
Canvas::Canvas(QImage& image, LabelCache& labels, QPoint origin)
    : image_(image), ratio_(image.devicePixelRatio()), labels_(labels), origin_(origin) {
  image_.setDevicePixelRatio(1.0);
  painter_.begin(&image_);
  painter_.translate(-origin_);
  painter_.scale(ratio_, ratio_);
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter_.setBrush(brushColor_);
  font_.setPixelSize(PixelSizeOfPoints(fontPoints_));
}

Canvas::~Canvas() {
  painter_.end();
  image_.setDevicePixelRatio(ratio_);
}

void Canvas::ClipTo(const QRegion& region) {
  const QTransform logical = painter_.transform();
  painter_.resetTransform();
  painter_.setClipRegion(region);
  painter_.setTransform(logical);
}

void Canvas::SetBrushColor(QRgb rgb) {
  brushColor_ = QColor::fromRgb(rgb);
  if (brushSolid_) painter_.setBrush(brushColor_);
}

void Canvas::SetBrushClear() {
  brushSolid_ = false;
  painter_.setBrush(Qt::NoBrush);
}

namespace {

QPolygon PolygonOf(std::span<const OutlinePoint> points) {
  QPolygon polygon(static_cast<int>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i) {
    polygon.setPoint(static_cast<int>(i), points[i].x, points[i].y);
  }
  return polygon;
}

}  // namespace

void Canvas::Polygon(std::span<const OutlinePoint> points) {
  painter_.drawPolygon(PolygonOf(points), Qt::OddEvenFill);
}

void Canvas::Band(std::span<const OutlinePoint> outer, std::span<const OutlinePoint> inner) {
  const QPolygon outerPolygon = PolygonOf(outer);
  const QPolygon innerPolygon = PolygonOf(inner);
  if (brushSolid_) {
    // Alternate filling of both outlines together leaves the inside out.
    QPainterPath band;
    band.setFillRule(Qt::OddEvenFill);
    band.addPolygon(outerPolygon);
    band.closeSubpath();
    band.addPolygon(innerPolygon);
    band.closeSubpath();
    painter_.fillPath(band, brushColor_);
  }
  painter_.save();
  painter_.setBrush(Qt::NoBrush);
  painter_.drawPolygon(outerPolygon);
  painter_.drawPolygon(innerPolygon);
  painter_.restore();
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
  // An aliased 1-pixel outline of a w x h rectangle covers w + 1 by h + 1
  // pixels, so this one covers x1..x2-1 and y1..y2-1.
  painter_.drawEllipse(QRectF(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}


void Canvas::FontChanged() {
  font_.setPixelSize(PixelSizeOfPoints(fontPoints_));
  metrics_.reset();
  escapement_ = 0;
}

void Canvas::SetFontName(const QString& family) {
  font_.setFamily(family);
  FontChanged();
}

void Canvas::SetFontSize(int points) {
  fontPoints_ = points;
  FontChanged();
}

void Canvas::SetFontBold(bool bold) {
  font_.setWeight(bold ? QFont::Bold : QFont::Normal);
  FontChanged();
}

void Canvas::SetFontAngle(float degrees) { escapement_ = EscapementOf(degrees); }

const QFontMetricsF& Canvas::Metrics() {
  if (!metrics_) metrics_.emplace(font_);
  return *metrics_;
}

qreal Canvas::TextWidth(const QString& text) { return Metrics().horizontalAdvance(text); }

namespace {

// Upright text is drawn from Qt's own glyph cache, which takes glyphs up
// to 64 device pixels; larger ones Qt draws as outlines every time, so
// they are kept like turned text.
bool DrawnDirectly(const QFont& font, std::int32_t escapement, qreal ratio) {
  constexpr int kLargestCachedGlyph = 64;
  return escapement % 3600 == 0 && font.pixelSize() * ratio < kLargestCachedGlyph;
}

// Where a kept label's ink goes: its anchor's whole device pixel (of the
// image drawn on) and what lies beyond it; nothing when the ink cannot
// reach the image, so a zoomed picture renders only its visible labels.
struct KeptLabelPlace {
  QPoint at;
  QPointF phase;
};

std::optional<KeptLabelPlace> KeptLabelPlaceOf(int x, int y, const QFontMetricsF& metrics, const QString& text,
                                               qreal ratio, QPoint origin, QSize pixels) {
  const QPointF device = QPointF(x, y) * ratio;
  const QPoint whole(static_cast<int>(std::floor(device.x())), static_cast<int>(std::floor(device.y())));
  const QPoint at = whole - origin;
  const qreal reach = (metrics.horizontalAdvance(text) + metrics.ascent() + metrics.descent()) * ratio + 4.0;
  if (!QRectF(QPointF(0, 0), QSizeF(pixels)).adjusted(-reach, -reach, reach, reach).contains(QPointF(at))) {
    return std::nullopt;
  }
  return KeptLabelPlace{at, device - QPointF(whole)};
}

}  // namespace

void PrepareLabel(LabelCache& labels, const QFont& font, const QString& text, int x, int y,
                  std::int32_t escapement, qreal ratio, QPoint origin, QSize pixels) {
  if (DrawnDirectly(font, escapement, ratio)) return;
  const QFontMetricsF metrics(font);
  if (const auto place = KeptLabelPlaceOf(x, y, metrics, text, ratio, origin, pixels)) {
    labels.Get(font, metrics.ascent(), text, escapement, ratio, place->phase);
  }
}

void Canvas::TextOut(int x, int y, const QString& text) {
  const qreal ascent = Metrics().ascent();
  if (brushSolid_) {
    painter_.save();
    painter_.translate(x, y);
    painter_.rotate(ScreenRotationOf(escapement_));
    painter_.fillRect(QRectF(0, 0, TextWidth(text), ascent + Metrics().descent()), brushColor_);
    painter_.restore();
  }
  if (DrawnDirectly(font_, escapement_, ratio_)) {
    DrawLabelDirectly(painter_, x, y, font_, ascent, text, escapement_);
    return;
  }
  const auto place = KeptLabelPlaceOf(x, y, Metrics(), text, ratio_, origin_, image_.size());
  if (!place) return;
  const RenderedLabel& label = labels_.Get(font_, ascent, text, escapement_, ratio_, place->phase);
  CopyDevicePixels(place->at + label.offset, label.ink);
}

void Canvas::CopyDevicePixels(QPoint at, const QImage& image) {
  // In bands of a few rows: Qt hands a taller copy to worker threads, whose
  // start costs more than the copy.
  constexpr int kBandRows = 64;
  painter_.save();
  painter_.resetTransform();
  for (int top = 0; top < image.height(); top += kBandRows) {
    painter_.drawImage(at + QPoint(0, top), image, QRect(0, top, image.width(), std::min(kBandRows, image.height() - top)));
  }
  painter_.restore();
}

void Canvas::Ink(const QPainterPath& filled, const QPainterPath& stroked, qreal penWidth, QRgb colour) {
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.fillPath(filled, QColor::fromRgb(colour));
  painter_.strokePath(stroked, QPen(QColor::fromRgb(colour), penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter_.restore();
}

void Canvas::InkText(int x, int y, const QString& text, QRgb colour) {
  painter_.save();
  painter_.setFont(font_);
  painter_.setPen(QColor::fromRgb(colour));
  painter_.drawText(QPointF(x, y + Metrics().ascent()), text);
  painter_.restore();
}

void Canvas::SetCopyModeAnd() { copyAnd_ = true; }

namespace {

// Where a kept bitmap goes: its top-left's whole device pixel (of the image
// drawn on) and what lies beyond it; nothing when it cannot reach the image.
std::optional<KeptLabelPlace> KeptBitmapPlaceOf(int x, int y, QSize size, qreal ratio, QPoint origin, QSize pixels) {
  const QPointF device = QPointF(x, y) * ratio;
  const QPoint whole(static_cast<int>(std::floor(device.x())), static_cast<int>(std::floor(device.y())));
  const QPoint at = whole - origin;
  const QSize reach = (QSizeF(size) * ratio).toSize() + QSize(2, 2);
  if (!QRect(at, reach).intersects(QRect(QPoint(0, 0), pixels))) return std::nullopt;
  return KeptLabelPlace{at, device - QPointF(whole)};
}

}  // namespace

void PrepareBitmap(LabelCache& labels, const QImage& bitmap, const QString& name, int x, int y, qreal ratio,
                   QPoint origin, QSize pixels) {
  if (ratio == 1.0 || name.isEmpty()) return;
  if (const auto place = KeptBitmapPlaceOf(x, y, bitmap.deviceIndependentSize().toSize(), ratio, origin, pixels)) {
    labels.Bitmap(name, bitmap, ratio, place->phase);
  }
}

void Canvas::Draw(int x, int y, const QImage& bitmap, const QString& name) {
  painter_.setCompositionMode(copyAnd_ ? QPainter::RasterOp_SourceAndDestination
                                       : QPainter::CompositionMode_SourceOver);
  if (copyAnd_ && ratio_ != 1.0 && !name.isEmpty()) {
    // Scaled through the painter, a bitmap is sampled anew at every draw,
    // slowly under a raster operation; the kept copy is scaled once.
    if (const auto place = KeptBitmapPlaceOf(x, y, bitmap.deviceIndependentSize().toSize(), ratio_, origin_, image_.size())) {
      CopyDevicePixels(place->at, labels_.Bitmap(name, bitmap, ratio_, place->phase).ink);
    }
  } else {
    painter_.drawImage(QPoint(x, y), bitmap);
  }
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

}  // namespace quoravel
