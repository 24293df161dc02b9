#include "picture/label_cache.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quoravel {

LabelCache::LabelCache(qsizetype budgetBytes) : cache_(budgetBytes), budgetAtRatio1_(budgetBytes) {}

void DrawLabelDirectly(QPainter& painter, qreal x, qreal y, const QFont& font, qreal ascent,
                       const QString& text, std::int32_t escapement) {
  painter.save();
  painter.translate(x, y);
  painter.rotate(ScreenRotationOf(escapement));
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QPointF(0, ascent), text);
  painter.restore();
}

const RenderedLabel& LabelCache::Get(const QFont& font, qreal ascent, const QString& text,
                                     std::int32_t escapement, qreal dpr, QPointF phase) {
  const std::int32_t turn = ((escapement % 3600) + 3600) % 3600;
  BudgetFor(dpr);
  Key key{font.key(), text, turn, dpr, phase.x(), phase.y()};
  if (const RenderedLabel* kept = cache_.object(key)) return *kept;
  ++rendered_;

  // The ink's box, with room for smoothing, turned as the label is turned.
  const QRectF ink = QFontMetricsF(font).boundingRect(text).translated(0, ascent);
  QTransform frame;
  frame.translate(phase.x(), phase.y());
  frame.scale(dpr, dpr);
  frame.rotate(ScreenRotationOf(turn));
  const QRect box = frame.mapRect(ink).toAlignedRect().adjusted(-2, -2, 2, 2);

  const bool fromUpright = turn != 0 && TurnedFromUpright(font, dpr);
  // Taken before the painting: keeping the new label may let the upright one go.
  const RenderedLabel upright = fromUpright ? Upright(font, ascent, text, dpr) : RenderedLabel{};
  QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    QTransform placed;
    placed.translate(-box.left(), -box.top());
    placed.translate(phase.x(), phase.y());
    placed.scale(dpr, dpr);
    if (fromUpright) {
      placed.rotate(ScreenRotationOf(turn));
      const qreal uprightScale = UprightScale(font, dpr);
      placed.scale(1.0 / uprightScale, 1.0 / uprightScale);
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.setTransform(placed);
      painter.drawImage(upright.offset, upright.ink);
    } else {
      painter.setTransform(placed);
      DrawLabelDirectly(painter, 0, 0, font, ascent, text, turn);
    }
  }
  // Black ink keeps all it has in its alpha: a quarter of the bytes.
  return Keep(std::move(key), new RenderedLabel{image.convertToFormat(QImage::Format_Alpha8), box.topLeft()});
}

bool LabelCache::TurnedFromUpright(const QFont& font, qreal dpr) {
  return font.pixelSize() * dpr > kTurnedFromUprightPixels;
}

qreal LabelCache::UprightScale(const QFont& font, qreal dpr) {
  return font.pixelSize() * dpr > 2 * kTurnedFromUprightPixels ? dpr : 2 * dpr;
}

const RenderedLabel& LabelCache::Upright(const QFont& font, qreal ascent, const QString& text, qreal dpr) {
  Key key{font.key(), text, 0, dpr, 0.0, 0.0, true};
  if (const RenderedLabel* kept = cache_.object(key)) return *kept;
  ++rendered_;
  const qreal scale = UprightScale(font, dpr);
  const QRectF ink = QFontMetricsF(font).boundingRect(text).translated(0, ascent);
  const QRect box = QTransform::fromScale(scale, scale).mapRect(ink).toAlignedRect().adjusted(-2, -2, 2, 2);
  QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.translate(-box.left(), -box.top());
    painter.scale(scale, scale);
    DrawLabelDirectly(painter, 0, 0, font, ascent, text, 0);
  }
  return Keep(std::move(key), new RenderedLabel{std::move(image), box.topLeft()});
}

const RenderedLabel& LabelCache::Bitmap(const QString& name, const QImage& bitmap, qreal dpr, QPointF phase) {
  BudgetFor(dpr);
  Key key{QString(), name, 0, dpr, phase.x(), phase.y()};
  if (const RenderedLabel* kept = cache_.object(key)) return *kept;
  ++rendered_;
  const QSizeF scaled = bitmap.deviceIndependentSize() * dpr;
  QImage image(static_cast<int>(std::ceil(phase.x() + scaled.width())) + 1,
               static_cast<int>(std::ceil(phase.y() + scaled.height())) + 1, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.translate(phase.x(), phase.y());
    painter.scale(dpr, dpr);
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(QPoint(0, 0), bitmap);
  }
  return Keep(std::move(key), new RenderedLabel{std::move(image), QPoint(0, 0)});
}

namespace {

// Labels are small allocations from the heap, which keeps the pages they
// freed; a whole scale's worth of them let go (tens of megabytes on a large
// screen) goes back to the system at once.
void ReleaseFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace

void LabelCache::BudgetFor(qreal dpr) {
  if (dpr != lastRatio_) {
    const qreal gone = dpr == ratioBefore_ ? 0.0 : ratioBefore_;
    ratioBefore_ = lastRatio_;
    lastRatio_ = dpr;
    if (gone != 0.0) {
      for (const Key& key : cache_.keys()) {
        if (key.dpr == gone) cache_.remove(key);
      }
      ReleaseFreedMemory();
    }
  }
  // The budget for labels of this ratio; shrinking it lets the least
  // recently used go.
  const auto scaled = static_cast<qsizetype>(budgetAtRatio1_ * std::max(1.0, dpr * dpr));
  const qsizetype budget = std::max(budgetAtRatio1_, std::min(kBudgetCapBytes, scaled));
  if (cache_.maxCost() != budget) cache_.setMaxCost(budget);
}

const RenderedLabel& LabelCache::Keep(Key key, RenderedLabel* rendered) {
  const qsizetype cost = rendered->ink.sizeInBytes();
  if (cost > cache_.maxCost()) {
    uncached_ = std::move(*rendered);
    delete rendered;
    return uncached_;
  }
  cache_.insert(std::move(key), rendered, cost);
  return *rendered;
}

}  // namespace quoravel
