#pragma once
// The fonts a canvas draws with, resolved once and kept for the whole run,
// together with what is costly to redo on every paint: text widths and the
// rendered images of (possibly rotated) text.
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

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

  RenderedText Render(const QString& text, std::int32_t turn, int dpr) const;

  QString family_;
  int pixelSize_;
  bool bold_;
  QFont font_;
  QFontMetricsF metrics_;
  qreal ascent_;
  qreal descent_;
  QHash<QString, qreal> widths_;
  QHash<TextKey, RenderedText> rendered_;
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
