#include "picture/picture_fit.h"

#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

namespace quoravel {

namespace {

QSize DeviceBox(QSize box, double ratio) { return {qRound(box.width() * ratio), qRound(box.height() * ratio)}; }

// Where the picture's first pixel goes along one axis of the box.
int PlaceAlong(int boxLength, int length, double scale, std::optional<double> focus) {
  if (!focus || length <= boxLength) return (boxLength - length) / 2;
  const double start = boxLength / 2.0 - *focus * scale;
  // Never past the box's ends; a picture point far outside gives an edge.
  return static_cast<int>(std::clamp(std::round(start), static_cast<double>(boxLength - length), 0.0));
}

}  // namespace

PictureFit FitPicture(QSize picture, QSize box, double ratio, double zoom, std::optional<QPointF> focus) {
  if (picture.isEmpty() || box.isEmpty() || !(ratio > 0.0) || !(zoom > 0.0)) return {};
  const double fits = std::min(static_cast<double>(box.width()) / picture.width(),
                               static_cast<double>(box.height()) / picture.height());
  const double scale = fits * zoom * ratio;
  const QSize size(qRound(picture.width() * scale), qRound(picture.height() * scale));
  if (size.isEmpty()) return {};
  const QSize deviceBox = DeviceBox(box, ratio);
  const QPoint topLeft(
      PlaceAlong(deviceBox.width(), size.width(), scale, focus ? std::optional(focus->x()) : std::nullopt),
      PlaceAlong(deviceBox.height(), size.height(), scale, focus ? std::optional(focus->y()) : std::nullopt));
  const QRect placed(topLeft, size);
  return {scale, placed, placed.intersected(QRect(QPoint(0, 0), deviceBox)).translated(-topLeft)};
}

QPointF FocusZoomedAt(QSize picture, QSize box, double ratio, const PictureFit& before, double zoom,
                      QPointF boxPoint) {
  const PictureFit after = FitPicture(picture, box, ratio, zoom);
  if (!(before.scale > 0.0) || !(after.scale > 0.0)) return QPointF(picture.width(), picture.height()) / 2;
  const QPointF held = PicturePointOf(before, boxPoint, ratio);
  const QSize deviceBox = DeviceBox(box, ratio);
  const QPointF centre(deviceBox.width() / 2.0, deviceBox.height() / 2.0);
  return held + (centre - boxPoint * ratio) / after.scale;
}

QPointF FocusPannedBy(const PictureFit& fit, QSize box, double ratio, QPointF shift) {
  const QSize deviceBox = DeviceBox(box, ratio);
  const QPointF centre(deviceBox.width() / 2.0, deviceBox.height() / 2.0);
  if (!(fit.scale > 0.0)) return {};
  return (centre - QPointF(fit.placed.topLeft()) - shift * ratio) / fit.scale;
}

void PaintFitted(QPainter& painter, const QImage& picture, const PictureFit& fit, double ratio, QSize box) {
  const bool drawn = fit.scale > 0.0 && !picture.isNull();
  const QRect deviceBox(QPoint(0, 0), DeviceBox(box, ratio));
  if (!drawn) {
    painter.fillRect(QRect(QPoint(0, 0), box), Qt::white);
    return;
  }
  // White only beside the picture: a full screen's margins, not its middle.
  const QRegion margins = QRegion(deviceBox) - QRegion(fit.placed);
  for (const QRect& margin : margins) {
    painter.fillRect(QRectF(QPointF(margin.topLeft()) / ratio, QSizeF(margin.size()) / ratio), Qt::white);
  }
  // Only the visible part was drawn when the image has no more pixels.
  const QPoint part = picture.size() == fit.placed.size() ? QPoint(0, 0) : fit.visible.topLeft();
  DrawDevicePixels(painter, QPointF(fit.placed.topLeft() + part) / ratio, picture, ratio);
}

void DrawDevicePixels(QPainter& painter, QPointF at, const QImage& pixels, double ratio) {
  if (ratio < 1.0) {
    painter.drawImage(QRectF(at, QSizeF(pixels.size()) / ratio), pixels);
    return;
  }
  // The same pixels at the box's ratio, so they land one for one.
  QImage view(pixels.constBits(), pixels.width(), pixels.height(), pixels.bytesPerLine(), pixels.format());
  view.setDevicePixelRatio(ratio);
  painter.drawImage(at, view);
}

QPointF PicturePointOf(const PictureFit& fit, QPointF boxPoint, double ratio) {
  if (!(fit.scale > 0.0)) return {-1.0, -1.0};
  return (boxPoint * ratio - QPointF(fit.placed.topLeft())) / fit.scale;
}

QPointF BoxPointOf(const PictureFit& fit, QPointF picturePoint, double ratio) {
  return (picturePoint * fit.scale + QPointF(fit.placed.topLeft())) / ratio;
}

}  // namespace quoravel
