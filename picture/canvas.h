#pragma once
// A small drawing surface over QPainter on a QImage with the semantics the
// picture is written against: integer polygons filled by the alternate rule
// and outlined by a 1-pixel black pen, ellipses that exclude their right and
// bottom edges, text placed by the top-left of its cell and rotated by an
// escapement in tenths of a degree, and bitmaps combined by bitwise AND.
// Shapes are not antialiased, so their colours are exact. Everything is drawn
// by QPainter; only rotated labels come from a cache of their images.
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QRgb>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>

#include "picture/gear_outline.h"
#include "picture/label_cache.h"

namespace quoravel {

// Points to pixels at 96 pixels per inch, rounded half to even:
// 12 -> 16, 14 -> 19, 16 -> 21, 24 -> 32, 26 -> 35.
int PixelSizeOfPoints(int points);

// Renders into `labels` the kept label that Canvas::TextOut would copy for
// `text` in the upright `font` at (x, y), turned by `escapement`, on an
// image of `pixels` device pixels whose top-left is device pixel `origin`
// of a drawing at `ratio`; nothing for text drawn directly or beyond the
// image's reach. Prepares the labels of pictures yet to be drawn.
void PrepareLabel(LabelCache& labels, const QFont& font, const QString& text, int x, int y,
                  std::int32_t escapement, qreal ratio, QPoint origin, QSize pixels);

// The same for the kept copy of `bitmap` (named `name`) that Canvas::Draw
// ANDs in at (x, y) on a scaled canvas.
void PrepareBitmap(LabelCache& labels, const QImage& bitmap, const QString& name, int x, int y, qreal ratio,
                   QPoint origin, QSize pixels);

class Canvas {
 public:
  // Draws on `image` until destroyed, in logical pixels scaled by the
  // image's device pixel ratio (any ratio above 0). The image holds the
  // part of the scaled drawing whose top-left device pixel is `origin`.
  Canvas(QImage& image, LabelCache& labels, QPoint origin = {});
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Device pixels per logical pixel of the image drawn on.
  qreal DevicePixelRatio() const { return ratio_; }

  // From now on only the image's pixels in `region` (device pixels of the
  // image) are drawn.
  void ClipTo(const QRegion& region);

  // The brush starts solid: shapes are filled and text gets an opaque box in
  // the brush colour. Once clear, shapes are only outlined and text has a
  // transparent background.
  void SetBrushColor(QRgb rgb);
  void SetBrushClear();

  void Polygon(std::span<const OutlinePoint> points);
  // Bounding corners (x1, y1) to (x2, y2), right and bottom edges excluded.
  void Ellipse(int x1, int y1, int x2, int y2);
  // What lies inside `outer` and outside `inner` filled with the brush, and
  // both outlined: the pixels of Polygon(outer) followed by a white
  // Polygon(inner), where `inner` lies within `outer` on white ground,
  // without filling the inside twice.
  void Band(std::span<const OutlinePoint> outer, std::span<const OutlinePoint> inner);

  // Each change gives an upright font that keeps the other properties.
  void SetFontName(const QString& family);
  void SetFontSize(int points);
  void SetFontBold(bool bold);
  // Rotates the font: escapement = degrees (a float) times ten, truncated.
  void SetFontAngle(float degrees);
  std::int32_t FontEscapement() const { return escapement_; }

  // Advance width in logical pixels along the baseline, whatever the rotation.
  qreal TextWidth(const QString& text);
  // (x, y) is the top-left of the text in its own, possibly rotated, frame.
  void TextOut(int x, int y, const QString& text);

  // Vector ink, black unless told, smoothed at its edges: `filled` filled,
  // `stroked` outlined with a pen `penWidth` logical pixels wide. For drawn
  // signs that must read well at every size.
  void Ink(const QPainterPath& filled, const QPainterPath& stroked, qreal penWidth, QRgb colour = qRgb(0, 0, 0));
  // Upright text in the current font and `colour`, smoothed, with (x, y)
  // the top-left of its cell: a layer's own writing over the picture.
  void InkText(int x, int y, const QString& text, QRgb colour);

  // Bitmaps are copied plainly until switched to AND; text ignores the mode.
  void SetCopyModeAnd();
  // The whole bitmap at its own size with its top-left at (x, y). A bitmap
  // with a name (which names its content) is ANDed on a scaled canvas from
  // a kept copy at the canvas's scale, and not at all where it cannot reach
  // the image.
  void Draw(int x, int y, const QImage& bitmap, const QString& name = {});

 private:
  void FontChanged();
  // `image` copied pixel for pixel with its top-left at `at` (device
  // pixels of the image drawn on), in the painter's composition mode.
  void CopyDevicePixels(QPoint at, const QImage& image);
  const QFontMetricsF& Metrics();

  QImage& image_;
  qreal ratio_;  // device pixels per logical pixel
  QPainter painter_;
  LabelCache& labels_;
  QPoint origin_;  // device pixels
  QColor brushColor_ = Qt::white;
  bool brushSolid_ = true;
  QFont font_;
  int fontPoints_ = 8;
  std::optional<QFontMetricsF> metrics_;  // of font_, made when first needed
  std::int32_t escapement_ = 0;
  bool copyAnd_ = false;
};

}  // namespace quoravel
