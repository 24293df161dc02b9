#pragma once
// The Haab' month glyphs: bitmaps found by name ("M_1" for month 0 up to
// "M_19" for month 18) and a one-entry holder that keeps the glyph loaded
// last, so a glyph is loaded again only when the month changes. Each glyph's
// drawing is also kept at 2, 4 and 8 times the bitmap's size ("M_1@4x"), so
// a picture drawn enlarged shows the glyph as sharp as its other lines.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace quoravel {

class ResourceNotFoundError : public std::runtime_error {
 public:
  explicit ResourceNotFoundError(const QString& name)
      : std::runtime_error("Resource " + name.toStdString() + " not found"), name_(name) {}
  const QString& name() const { return name_; }

 private:
  QString name_;
};

class InvalidBitmapError : public std::runtime_error {
 public:
  InvalidBitmapError() : std::runtime_error("Bitmap image is not valid") {}
};

// Gives the bytes of the asset with that name, or nothing when there is none.
using AssetBytesSource = std::function<std::optional<QByteArray>(const QString& name)>;

// The program's own assets: the Qt resource ":/<name>".
std::optional<QByteArray> ResourceAssetBytes(const QString& name);

inline constexpr int kMonthGlyphs = 19;

QString MonthGlyphName(int month);

// Throws ResourceNotFoundError or InvalidBitmapError. The image is RGB32.
QImage LoadMonthGlyph(const AssetBytesSource& source, int month);

// The sizes, in multiples of the bitmap's, at which each glyph's drawing is
// kept: the same drawing, greys on white.
inline constexpr std::array<int, 3> kMonthDrawingScales = {2, 4, 8};

QString MonthDrawingName(int month, int scale);

// The kept drawing a glyph drawn at `ratio` device pixels per bitmap pixel
// is made from: the smallest at least that large, the largest beyond them;
// 1, the bitmap itself, up to a ratio of 1.
int MonthDrawingScaleFor(qreal ratio);

// `bitmap`, the glyph of `month`, as a picture at `ratio` above 1 draws it:
// its drawing at MonthDrawingScaleFor(ratio), smoothly resampled to cover
// the bitmap's place at that ratio, its device pixel ratio `ratio`. Where
// `source` has no such drawing of the right size, the bitmap's own pixels
// enlarged, as a painter would draw them.
QImage EnlargedMonthGlyph(const AssetBytesSource& source, int month, const QImage& bitmap, qreal ratio);

class MonthGlyphHolder {
 public:
  explicit MonthGlyphHolder(AssetBytesSource source);

  // The glyph of `month` (0..18), loaded unless it is the one held. On a
  // failed load the holder and LoadedMonthGlyph() stay as they were.
  const QImage& GlyphOf(int month);
  int LoadedMonthGlyph() const { return loadedMonthGlyph_; }

  // The glyph of `month` to draw at `ratio` device pixels per logical
  // pixel: up to 1 exactly the bitmap GlyphOf gives; above, the glyph
  // enlarged from its drawing, made once a month and kept while the ratio
  // stays. Throws as GlyphOf does.
  const QImage& GlyphOf(int month, qreal ratio);

 private:
  AssetBytesSource source_;
  QImage glyph_;
  int loadedMonthGlyph_ = -1;
  std::array<QImage, kMonthGlyphs> enlarged_;
  qreal enlargedRatio_ = 0;
};

}  // namespace quoravel
