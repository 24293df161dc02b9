#include "picture/picture_fit.h"

#include <QPainter>
#include <QRegion>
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

void PaintFitted(QPainter& painter, const QImage& picture, const PictureFit& fit, QSize deviceBox) {
  const QRect box(QPoint(0, 0), deviceBox);
  const QRegion margins = QRegion(box).subtracted(fit.scale > 0.0 ? fit.placed : QRect());
  for (const QRect& margin : margins) painter.fillRect(margin, Qt::white);
  if (!(fit.scale > 0.0)) return;
  // The same pixels seen at a ratio of 1, so they are copied one for one.
  const QImage pixels(picture.constBits(), picture.width(), picture.height(), picture.bytesPerLine(),
                      picture.format());
  painter.drawImage(fit.placed.topLeft(), pixels);
}

QPointF PicturePointOf(const PictureFit& fit, QPointF boxPoint, double ratio) {
  if (!(fit.scale > 0.0)) return {-1.0, -1.0};
  return (boxPoint * ratio - QPointF(fit.placed.topLeft())) / fit.scale;
}

}  // namespace quoravel
