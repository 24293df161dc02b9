#include "picture/canvas_fonts.h"

#include <QPainter>
#include <QTransform>
#include <cmath>

namespace quoravel {
namespace {

// A rendered-text cache that grows past this is emptied and starts again:
// a day step needs about 300 images, the whole gear cycle a few thousand.
constexpr qsizetype kMaxRenderedTexts = 8192;

}  // namespace

int PixelSizeOfPoints(int points) {
  return static_cast<int>(std::nearbyint(points * 96.0 / 72.0));
}

CachedFont::CachedFont(const QString& family, int pixelSize, bool bold)
    : family_(family), pixelSize_(pixelSize), bold_(bold), font_(family), metrics_(font_) {
  font_.setPixelSize(pixelSize);
  font_.setWeight(bold ? QFont::Bold : QFont::Normal);
  metrics_ = QFontMetricsF(font_);
  ascent_ = metrics_.ascent();
  descent_ = metrics_.descent();
}

qreal CachedFont::TextWidth(const QString& text) {
  auto it = widths_.constFind(text);
  if (it != widths_.constEnd()) return *it;
  const qreal width = metrics_.horizontalAdvance(text);
  widths_.insert(text, width);
  return width;
}

const RenderedText& CachedFont::Rendered(const QString& text, std::int32_t escapement, int dpr) {
  const std::int32_t turn = ((escapement % 3600) + 3600) % 3600;
  const TextKey key{text, turn, dpr};
  auto it = rendered_.constFind(key);
  if (it != rendered_.constEnd()) return *it;
  if (rendered_.size() >= kMaxRenderedTexts) rendered_.clear();
  return *rendered_.insert(key, Render(text, turn, dpr));
}

RenderedText CachedFont::Render(const QString& text, std::int32_t turn, int dpr) const {
  QTransform frame;
  frame.scale(dpr, dpr);
  frame.rotate(ScreenRotationOf(turn));
  // Ink may reach past the advance box; take both and a margin for smoothing.
  const QRectF cell(0, 0, metrics_.horizontalAdvance(text), ascent_ + descent_);
  const QRectF ink = metrics_.boundingRect(text).translated(0, ascent_);
  const QRectF bounds = frame.mapRect(cell.united(ink)).adjusted(-2, -2, 2, 2);
  const int left = static_cast<int>(std::floor(bounds.left()));
  const int top = static_cast<int>(std::floor(bounds.top()));
  const int right = static_cast<int>(std::ceil(bounds.right()));
  const int bottom = static_cast<int>(std::ceil(bounds.bottom()));

  QImage image(right - left, bottom - top, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.translate(-left, -top);
    painter.setTransform(frame, true);
    painter.setFont(font_);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(0, ascent_), text);
  }
  QImage coverage = std::move(image);
  coverage.setDevicePixelRatio(dpr);
  return {std::move(coverage), QPoint(left, top)};
}

CachedFont& CanvasFonts::Get(const QString& family, int points, bool bold) {
  const int pixelSize = PixelSizeOfPoints(points);
  for (const auto& f : fonts_) {
    if (f->pixelSize() == pixelSize && f->bold() == bold && f->family() == family) return *f;
  }
  fonts_.push_back(std::make_unique<CachedFont>(family, pixelSize, bold));
  return *fonts_.back();
}

}  // namespace quoravel
