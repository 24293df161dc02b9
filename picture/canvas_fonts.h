#pragma once
// The fonts a canvas draws with, resolved once and kept for the whole run,
// together with what is costly to redo on every paint: text widths, shaped
// glyphs and the rendered images of (possibly rotated) text.
#include <QFont>
#include <QFontMetricsF>
#include <QCache>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QTransform>
#include <cstdint>
#include <memory>
#include <vector>

#include "picture/hinted_glyphs.h"

namespace quoravel {

// Points to pixels at 96 pixels per inch, rounded half to even:
// 12 -> 16, 14 -> 19, 16 -> 21, 24 -> 32, 26 -> 35.
int PixelSizeOfPoints(int points);

// Text rendered once in black on a transparent ground (premultiplied ARGB, the
// format Qt blends fastest onto RGB32), with the
// offset in device pixels from the text's anchor to the image's top-left.
struct RenderedText {
  QImage coverage;
  QPoint offset;
};

class CachedFont {
 public:
  CachedFont(const QString& family, int pixelSize, bool bold);

  const QFont& font() const { return font_; }
  qreal ascent() const { return ascent_; }
  qreal descent() const { return descent_; }
  const QString& family() const { return family_; }
  int pixelSize() const { return pixelSize_; }
  bool bold() const { return bold_; }

  // Advance width along the baseline, in logical pixels.
  qreal TextWidth(const QString& text);
  // The text as drawn with its cell's top-left at the anchor, rotated by the
  // escapement (tenths of a degree, counterclockwise), at an integral device
  // pixel ratio.
  const RenderedText& Rendered(const QString& text, std::int32_t escapement, int dpr);
  // Whether rotated text comes from glyphs hinted once rather than from
  // QPainter; false until the first rotated text and after any mismatch.
  bool RotatesFromHintedGlyphs() const { return hinted_ != nullptr && matchingStyles_ != 0; }

 private:
  struct TextKey {
    QString text;
    std::int32_t turn;  // escapement reduced to one turn, 0..3599
    int dpr;
    bool operator==(const TextKey&) const = default;
  };
  friend size_t qHash(const TextKey& key, size_t seed) {
    return qHashMulti(seed, key.text, key.turn, key.dpr);
  }

  // What a text's rendering needs of its shape, measured once.
  struct TextShape {
    QRectF box;  // advance cell and ink together, top-left at the anchor
    std::vector<PlacedGlyph> glyphs;
    bool ownGlyphs = false;  // every glyph from this font, none from a fallback
  };
  const TextShape& ShapeOf(const QString& text);

  RenderedText Render(const QString& text, std::int32_t turn, int dpr);
  void DrawWithPainter(QImage& image, const QTransform& world, const QString& text) const;
  bool DrawFromHintedGlyphs(QImage& image, const QTransform& world, const QString& text,
                            const TextShape& shape);

  QString family_;
  int pixelSize_;
  bool bold_;
  QFont font_;
  QFontMetricsF metrics_;
  qreal ascent_;
  qreal descent_;
  // Memory stays bounded however long the program runs: the read-outs bring
  // new texts every day, the rings a new angle every sub-step.
  QCache<QString, qreal> widths_;
  QCache<QString, TextShape> shapes_;
  // Upright texts, least recently used first out, by bytes.
  QCache<TextKey, RenderedText> upright_;
  // Rotated ring labels: kept until the budget is spent, then drawn each
  // time. The rings cycle through more angles than fit, and an
  // evict-on-insert cache would lose every one of them before its reuse.
  QHash<TextKey, RenderedText> rotated_;
  qsizetype rotatedBytes_ = 0;
  RenderedText uncached_;

  // Rotated text is drawn from glyphs hinted once (see HintedGlyphs) in the
  // glyph styles that gave QPainter's very pixels for every text checked so
  // far; each text is checked against QPainter the first time it is rotated.
  std::unique_ptr<HintedGlyphs> hinted_;
  bool hintedOpened_ = false;
  unsigned matchingStyles_;  // bit i: kGlyphStyles[i] still matches
  QSet<QString> checkedTexts_;
};

class CanvasFonts {
 public:
  CachedFont& Get(const QString& family, int points, bool bold);

 private:
  std::vector<std::unique_ptr<CachedFont>> fonts_;
};

// Rotation of the text frame in degrees clockwise on screen for an escapement.
inline qreal ScreenRotationOf(std::int32_t escapement) { return -escapement / 10.0; }

}  // namespace quoravel
