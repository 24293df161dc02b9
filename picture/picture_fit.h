#pragma once
// The whole picture scaled uniformly to fit a box and centred in it: in the
// window's paint box, and in the image `render --fit` writes.
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>

class QPainter;

namespace quoravel {

// The size the picture is laid out at in the window, in its own pixels.
inline constexpr QSize kPictureSize{984, 651};

struct PictureFit {
  double scale = 0.0;  // device pixels per picture pixel; 0 when nothing fits
  QRect placed;        // the picture's device pixels within the box's; may reach beyond it
};

// The box is `box` logical pixels of `ratio` device pixels each. `zoom`
// scales the fitted picture further about the box's centre. The placed
// size is what Scene::Render makes at that scale.
PictureFit FitPicture(QSize picture, QSize box, double ratio, double zoom = 1.0);

// Paints `picture` (Scene::Render's at fit.scale) where `fit` places it and
// white around it, on a painter in the logical pixels of a box `box` large
// at `ratio` device pixels each. The picture's pixels are copied one for one.
void PaintFitted(QPainter& painter, const QImage& picture, const PictureFit& fit, double ratio, QSize box);

// From a point of the box, in logical pixels, to the picture's own pixels.
QPointF PicturePointOf(const PictureFit& fit, QPointF boxPoint, double ratio);

}  // namespace quoravel
