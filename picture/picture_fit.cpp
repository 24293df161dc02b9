#include "picture/picture_fit.h"

#include <QPainter>
#include <algorithm>

namespace quoravel {

PictureFit FitPicture(QSize picture, QSize box, double ratio, double zoom) {
  if (picture.isEmpty() || box.isEmpty() || !(ratio > 0.0) || !(zoom > 0.0)) return {};
  const double fits = std::min(static_cast<double>(box.width()) / picture.width(),
                               static_cast<double>(box.height()) / picture.height());
  const double scale = fits * zoom * ratio;
  const QSize size(qRound(picture.width() * scale), qRound(picture.height() * scale));
  if (size.isEmpty()) return {};
  const QSize deviceBox(qRound(box.width() * ratio), qRound(box.height() * ratio));
  const QPoint topLeft((deviceBox.width() - size.width()) / 2, (deviceBox.height() - size.height()) / 2);
  return {scale, QRect(topLeft, size)};
}

void PaintFitted(QPainter& painter, const QImage& picture, const PictureFit& fit, double ratio, QSize box) {
  const bool drawn = fit.scale > 0.0 && !picture.isNull();
  const QRect deviceBox(QPoint(0, 0), QSize(qRound(box.width() * ratio), qRound(box.height() * ratio)));
  if (!drawn || !fit.placed.contains(deviceBox)) painter.fillRect(QRect(QPoint(0, 0), box), Qt::white);
  if (!drawn) return;
  // The same pixels at the box's ratio, so they land one for one.
  QImage pixels(picture.constBits(), picture.width(), picture.height(), picture.bytesPerLine(),
                picture.format());
  pixels.setDevicePixelRatio(ratio);
  painter.drawImage(QPointF(fit.placed.topLeft()) / ratio, pixels);
}

QPointF PicturePointOf(const PictureFit& fit, QPointF boxPoint, double ratio) {
  if (!(fit.scale > 0.0)) return {-1.0, -1.0};
  return (boxPoint * ratio - QPointF(fit.placed.topLeft())) / fit.scale;
}

}  // namespace quoravel
