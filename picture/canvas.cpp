#include "picture/canvas.h"

#include <QPen>
#include <QPoint>
#include <QPolygon>
#include <QRectF>
#include <QTransform>
#include <array>
#include <cmath>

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
  std::array<QPoint, kOutlineCapacity> buffer;
  const int count = static_cast<int>(points.size() < buffer.size() ? points.size() : buffer.size());
  for (int i = 0; i < count; ++i) buffer[i] = QPoint(points[i].x, points[i].y);
  if (integralDpr_ != 1) {
    painter_.drawPolygon(buffer.data(), count, Qt::OddEvenFill);
    return;
  }
  // Fill through Qt, outline straight into the pixels: the same picture, for
  // a fraction of the cost of Qt's stroker on these many short edges.
  painter_.setPen(Qt::NoPen);
  painter_.drawPolygon(buffer.data(), count, Qt::OddEvenFill);
  painter_.setPen(pen_);
  DrawClosedOutline(image_, points.first(static_cast<std::size_t>(count)), qRgb(0, 0, 0));
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
  // A 1-pixel outline of an aliased rectangle covers one pixel more to the
  // right and below; shrinking by one keeps the shape within x1..x2-1.
  painter_.drawEllipse(QRectF(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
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
  if (copyAnd_) painter_.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  painter_.drawImage(QPoint(x, y), bitmap);
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

}  // namespace quoravel
