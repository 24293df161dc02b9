#include "picture/canvas.h"

#include <QPen>
#include <QPoint>
#include <QPolygon>
#include <QRectF>
#include <QTransform>
#include <array>
#include <cmath>

#include "picture/pixel_fill.h"
#include "picture/pixel_outline.h"
#include "picture/ring_labels.h"

namespace quoravel {

Canvas::Canvas(QImage& image, CanvasFonts& fonts)
    : image_(image), painter_(&image), fonts_(fonts), dpr_(image.devicePixelRatio()) {
  const double rounded = std::nearbyint(dpr_);
  integralDpr_ = (rounded >= 1.0 && rounded == dpr_) ? static_cast<int>(rounded) : 0;
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
  painter_.setPen(pen_);
  painter_.setBrush(brushColor_);
}

Canvas::~Canvas() { FinishPendingPolygon(nullptr); }

void Canvas::SetBrushColor(QRgb rgb) {
  brushColor_ = QColor::fromRgb(rgb);
  painter_.setBrush(brushSolid_ ? QBrush(brushColor_) : QBrush(Qt::NoBrush));
}

void Canvas::SetBrushSolid() {
  brushSolid_ = true;
  painter_.setBrush(brushColor_);
}

void Canvas::SetBrushClear() {
  brushSolid_ = false;
  painter_.setBrush(Qt::NoBrush);
}

void Canvas::Polygon(std::span<const OutlinePoint> points) {
  const std::size_t count = points.size() < kOutlineCapacity ? points.size() : kOutlineCapacity;
  points = points.first(count);
  if (integralDpr_ != 1) {
    std::array<QPoint, kOutlineCapacity> buffer;
    for (std::size_t i = 0; i < count; ++i) buffer[i] = QPoint(points[i].x, points[i].y);
    painter_.drawPolygon(buffer.data(), static_cast<int>(count), Qt::OddEvenFill);
    return;
  }
  // Straight into the pixels, the same ones QPainter would set: its general
  // path machinery costs more than the fill itself on these gear outlines.
  if (!brushSolid_) {
    FinishPendingPolygon(nullptr);
    DrawClosedOutline(image_, points, qRgb(0, 0, 0));
    return;
  }
  ScanPolygonOddEven(image_.width(), image_.height(), points, nextRuns_);
  FinishPendingPolygon(&nextRuns_);
  std::swap(pending_.runs, nextRuns_);
  pending_.waiting = true;
  pending_.colour = brushColor_.rgb();
  std::copy(points.begin(), points.end(), pending_.outline.begin());
  pending_.count = count;
}

void Canvas::FinishPendingPolygon(const PolygonRuns* coveredNext) {
  if (!pending_.waiting) return;
  pending_.waiting = false;
  FillRuns(image_, pending_.runs, pending_.colour, coveredNext);
  DrawClosedOutline(image_, std::span(pending_.outline.data(), pending_.count), qRgb(0, 0, 0));
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
  // A 1-pixel outline of an aliased rectangle covers one pixel more to the
  // right and below; shrinking by one keeps the shape within x1..x2-1.
  FinishPendingPolygon(nullptr);
  const int width = x2 - x1 - 1;
  const int height = y2 - y1 - 1;
  if (integralDpr_ == 1 && width > 0 && height > 0) {
    DrawMidpointEllipse(image_, x1, y1, width, height, brushSolid_, brushColor_.rgb(),
                        qRgb(0, 0, 0));
    return;
  }
  painter_.drawEllipse(QRectF(x1, y1, width, height));
}

void Canvas::SetFontName(const QString& family) {
  fontFamily_ = family;
  font_ = nullptr;
  escapement_ = 0;
}

void Canvas::SetFontSize(int points) {
  fontPoints_ = points;
  font_ = nullptr;
  escapement_ = 0;
}

void Canvas::SetFontBold(bool bold) {
  fontBold_ = bold;
  font_ = nullptr;
  escapement_ = 0;
}

void Canvas::SetFontAngle(float degrees) { escapement_ = EscapementOf(degrees); }

CachedFont& Canvas::Font() {
  if (font_ == nullptr) font_ = &fonts_.Get(fontFamily_, fontPoints_, fontBold_);
  return *font_;
}

qreal Canvas::TextWidth(const QString& text) { return Font().TextWidth(text); }

void Canvas::TextOut(int x, int y, const QString& text) {
  FinishPendingPolygon(nullptr);
  CachedFont& font = Font();
  if (brushSolid_ || integralDpr_ == 0) {
    TextOutDirect(x, y, text, font);
    return;
  }
  const RenderedText& rendered = font.Rendered(text, escapement_, integralDpr_);
  const QPointF at(x + rendered.offset.x() / dpr_, y + rendered.offset.y() / dpr_);
  painter_.drawImage(at, rendered.coverage);
}

void Canvas::TextOutDirect(int x, int y, const QString& text, CachedFont& font) {
  painter_.save();
  painter_.translate(x, y);
  painter_.rotate(ScreenRotationOf(escapement_));
  if (brushSolid_) {
    painter_.fillRect(QRectF(0, 0, font.TextWidth(text), font.ascent() + font.descent()),
                      brushColor_);
  }
  painter_.setFont(font.font());
  painter_.setPen(Qt::black);
  painter_.drawText(QPointF(0, font.ascent()), text);
  painter_.restore();
}

void Canvas::SetCopyModeAnd() { copyAnd_ = true; }

void Canvas::Draw(int x, int y, const QImage& bitmap) {
  FinishPendingPolygon(nullptr);
  if (copyAnd_) painter_.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  painter_.drawImage(QPoint(x, y), bitmap);
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

}  // namespace quoravel
