#pragma once
// A small drawing surface over QPainter on a QImage with the semantics the
// picture is written against: integer polygons filled by the alternate rule
// and outlined by a 1-pixel black pen, ellipses that exclude their right and
// bottom edges, text placed by the top-left of its cell and rotated by an
// escapement in tenths of a degree, and bitmaps combined by bitwise AND.
// Shapes are not antialiased, so their colours are exact.
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRgb>
#include <QString>
#include <array>
#include <cstdint>
#include <span>

#include "picture/canvas_fonts.h"
#include "picture/gear_outline.h"
#include "picture/pixel_fill.h"

namespace quoravel {

class Canvas {
 public:
  // Draws on `image` (Format_RGB32, any device pixel ratio) until destroyed.
  Canvas(QImage& image, CanvasFonts& fonts);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  void SetBrushColor(QRgb rgb);
  // Solid: shapes are filled and text gets an opaque box in the brush colour.
  // Clear: shapes are only outlined and text has a transparent background.
  void SetBrushSolid();
  void SetBrushClear();

  void Polygon(std::span<const OutlinePoint> points);
  // Bounding corners (x1, y1) to (x2, y2), right and bottom edges excluded.
  void Ellipse(int x1, int y1, int x2, int y2);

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

  // Bitmaps are copied plainly until switched to AND; text ignores the mode.
  void SetCopyModeAnd();
  bool CopyModeAnd() const { return copyAnd_; }
  // The whole bitmap at its own size with its top-left at (x, y).
  void Draw(int x, int y, const QImage& bitmap);

 private:
  CachedFont& Font();
  void TextOutDirect(int x, int y, const QString& text, CachedFont& font);
  // A filled polygon is written when the next operation comes: a polygon
  // filled right after it covers some of its pixels, and those are written
  // once, by the later fill. The picture is the same as filling both fully.
  void FinishPendingPolygon(const PolygonRuns* coveredNext);

  QImage& image_;
  QPainter painter_;
  CanvasFonts& fonts_;
  const QPen pen_{Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin};
  qreal dpr_;
  int integralDpr_;  // 0 when the ratio is not a whole number
  QColor brushColor_ = Qt::white;
  bool brushSolid_ = true;
  QString fontFamily_;
  int fontPoints_ = 8;
  bool fontBold_ = false;
  CachedFont* font_ = nullptr;  // resolved lazily after a change
  std::int32_t escapement_ = 0;
  bool copyAnd_ = false;

  struct PendingPolygon {
    bool waiting = false;
    QRgb colour = 0;
    PolygonRuns runs;
    std::array<OutlinePoint, kOutlineCapacity> outline;
    std::size_t count = 0;
  } pending_;
  PolygonRuns nextRuns_;
};

}  // namespace quoravel
