#pragma once
// Rendered images of rotated labels, kept between paints. The rings draw the
// same texts at the same few hundred angles over and over as the gears turn;
// turned text is slow to rasterise, a kept image is fast to copy. The cache
// is bounded by the bytes it holds, so a simulation that runs for days keeps
// its memory flat, and stops rendering once the rings have been through
// their angles.
#include <QCache>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <cstdint>

namespace quoravel {

// A label as black ink on a transparent ground (alpha only), in device
// pixels, with the offset in device pixels from the label's anchor to the
// image's top-left.
struct RenderedLabel {
  QImage ink;
  QPoint offset;
};

class LabelCache {
 public:
  // Enough for every angle of both rings at pixel ratio 1 (they take about
  // 9 MB). A label at ratio r takes r * r times the bytes, so the budget
  // follows the ratio of the labels asked for, up to a cap: the least
  // recently used labels go first.
  static constexpr qsizetype kDefaultBudgetBytes = 12 << 20;
  static constexpr qsizetype kBudgetCapBytes = 128 << 20;

  explicit LabelCache(qsizetype budgetBytes = kDefaultBudgetBytes);

  // `text` in `font` (ascent in logical pixels) with the top-left of its
  // cell at the anchor, turned by the escapement (tenths of a degree,
  // counterclockwise), at a device pixel ratio above 0. The anchor lies
  // `phase` (each part in 0..1) right of and below a whole device pixel,
  // so the ink is rasterised as it would be there.
  const RenderedLabel& Get(const QFont& font, qreal ascent, const QString& text,
                           std::int32_t escapement, qreal dpr, QPointF phase = {});

  // `bitmap` as a painter draws it scaled by dpr without smoothing, its
  // top-left `phase` right of and below a whole device pixel, on white: an
  // AND of this image leaves what an AND of the scaled bitmap leaves, and
  // costs a plain copy. `name` names the bitmap's content; offset is 0.
  const RenderedLabel& Bitmap(const QString& name, const QImage& bitmap, qreal dpr, QPointF phase);

  qsizetype bytes() const { return cache_.totalCost(); }
  qsizetype count() const { return cache_.count(); }
  // How many labels have been rendered, kept or not.
  qint64 rendered() const { return rendered_; }

 private:
  struct Key {
    QString font;  // QFont::key(): family, size, weight and the rest; empty for a bitmap
    QString text;
    std::int32_t turn;  // escapement reduced to one turn, 0..3599
    qreal dpr;
    qreal phaseX;
    qreal phaseY;
    bool upright = false;  // the oversampled upright image large labels are turned from
    bool operator==(const Key&) const = default;
  };
  friend size_t qHash(const Key& key, size_t seed) {
    return qHashMulti(seed, key.font, key.text, key.turn, key.dpr, key.phaseX, key.phaseY, key.upright);
  }

  // A turned label whose font stands more device pixels high than Qt's own
  // glyph cache takes (64) is turned from an upright image of it, kept.
  // Rasterising its outline afresh at each of the rings' angles costs about
  // 0.6 ms a label on a 4K screen, turning the kept image a sixth of that;
  // at this size what differs is a softening by a fraction of a pixel.
  // Smaller labels, and upright ones, are their outlines rasterised where
  // they stand, exactly as QPainter draws them.
  static constexpr qreal kTurnedFromUprightPixels = 64.0;
  static bool TurnedFromUpright(const QFont& font, qreal dpr);
  // The upright image's pixels per logical pixel: twice the label's, so
  // turning it softens no more than a quarter pixel, until the label is
  // large enough (twice the glyph cache's size) for its own pixels to do.
  static qreal UprightScale(const QFont& font, qreal dpr);
  // The upright image of `text` at UprightScale; its offset is from the
  // cell's top-left, in its own pixels.
  const RenderedLabel& Upright(const QFont& font, qreal ascent, const QString& text, qreal dpr);

  // Keeps `rendered` under `key` when the budget allows, and returns it.
  const RenderedLabel& Keep(Key key, RenderedLabel* rendered);
  // Fits the budget to the ratio of the labels asked for, and lets go of
  // the labels of a ratio no longer drawn: one that is neither this one nor
  // the one before it (a zoom step leaves its old scale behind for good,
  // while a zoomed view draws two, the picture's and the read-outs').
  void BudgetFor(qreal dpr);

  QCache<Key, RenderedLabel> cache_;
  qsizetype budgetAtRatio1_;
  qreal lastRatio_ = 0.0, ratioBefore_ = 0.0;  // 0: none yet
  qint64 rendered_ = 0;
  RenderedLabel uncached_;  // a label larger than the whole budget
};

// Rotation of the text frame in degrees clockwise on screen for an escapement.
inline qreal ScreenRotationOf(std::int32_t escapement) { return -escapement / 10.0; }

// The same text drawn straight with QPainter: translate to the anchor,
// rotate, draw from the baseline. What a cached label must look like.
void DrawLabelDirectly(class QPainter& painter, qreal x, qreal y, const QFont& font, qreal ascent,
                       const QString& text, std::int32_t escapement);

}  // namespace quoravel
