#pragma once
// The whole picture scaled uniformly to fit a box and centred in it: in the
// window's paint box, and in the image `render --fit` writes.
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <optional>

class QPainter;

namespace quoravel {

// The size the picture is laid out at in the window, in its own pixels.
inline constexpr QSize kPictureSize{984, 651};

struct PictureFit {
  double scale = 0.0;  // device pixels per picture pixel; 0 when nothing fits
  QRect placed;        // the picture's device pixels within the box's; may reach beyond it
  // The part of the placed picture inside the box, in device pixels from
  // the picture's own top-left: all a zoomed box needs drawn.
  QRect visible;
};

// The box is `box` logical pixels of `ratio` device pixels each. `zoom`
// scales the fitted picture further. Without a focus the picture's centre
// stands at the box's centre; with one, that point of the picture (its own
// pixels) does, as far as the picture still covers the box: a picture
// larger than the box is never moved off any of its edges, a smaller one
// stays centred. The placed size is what Scene::Render makes at that scale.
PictureFit FitPicture(QSize picture, QSize box, double ratio, double zoom = 1.0,
                      std::optional<QPointF> focus = std::nullopt);

// The focus that keeps the picture point under `boxPoint` (logical pixels)
// there when the fit `before` is zoomed to `zoom`.
QPointF FocusZoomedAt(QSize picture, QSize box, double ratio, const PictureFit& before, double zoom,
                      QPointF boxPoint);
// The focus after the picture of `fit` is dragged by `shift` logical pixels.
QPointF FocusPannedBy(const PictureFit& fit, QSize box, double ratio, QPointF shift);

// Paints `picture` (Scene::Render's at fit.scale, whole or only its part
// fit.visible) where `fit` places it and white around it, on a painter in
// the logical pixels of a box `box` large at `ratio` device pixels each. The
// picture's pixels are copied one for one.
void PaintFitted(QPainter& painter, const QImage& picture, const PictureFit& fit, double ratio, QSize box);

// Draws `pixels`, device pixels of a box at `ratio` device pixels a
// logical one, with its top-left at `at` (logical pixels): one for one
// where the painter's device has that ratio, and at its logical size
// below a ratio of 1 (a box too large for all its pixels), where QPainter
// would take the image's ratio as 1.
void DrawDevicePixels(QPainter& painter, QPointF at, const QImage& pixels, double ratio);

// From a point of the box, in logical pixels, to the picture's own pixels,
// and back.
QPointF PicturePointOf(const PictureFit& fit, QPointF boxPoint, double ratio);
QPointF BoxPointOf(const PictureFit& fit, QPointF picturePoint, double ratio);

}  // namespace quoravel
