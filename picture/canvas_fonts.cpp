/*
 * Caches the text work of one font per family, pixel size and weight: widths, glyph shapes, and
 * images of upright and turned text. Rendered is the entry point: it looks up a kept image or
 * calls Render. Render lays out the text through ShapeOf, then draws it with QPainter or from
 * hinted glyphs. The hinted path is used only while its output matches QPainter's pixel for pixel
 * on each text's first check. A reference returned for an image too big to keep points into
 * `uncached_`, which the next such render overwrites. CanvasFonts owns the CachedFonts and finds
 * each one by a linear search.
 */
#include "picture/canvas_fonts.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QTransform>
#include <array>
#include <cmath>

namespace quoravel {
namespace {

// A day step draws about 300 label images; the whole gear cycle needs more
// than fit these budgets, which keep the program's memory flat.
constexpr qsizetype kRotatedBudgetBytes = 40 << 20;
// Upright images are kept in a QCache that evicts by this byte cost.
constexpr qsizetype kUprightBudgetBytes = 2 << 20;
// The width and shape caches are built with this maximum cost and insert each text at QCache's
// default cost of one, so each holds up to 1024 texts.
constexpr qsizetype kMaxMeasuredTexts = 1024;

// The ways Qt may hint and place glyphs, depending on the font configuration.
constexpr std::array<GlyphStyle, 6> kGlyphStyles = {{
    {GlyphStyle::Hinting::Full, true},
    {GlyphStyle::Hinting::Full, false},
    {GlyphStyle::Hinting::Light, true},
    {GlyphStyle::Hinting::Light, false},
    {GlyphStyle::Hinting::None, true},
    {GlyphStyle::Hinting::None, false},
}};
// One bit per style, 63 for the six styles; `matchingStyles_` starts with every style still a
// candidate.
constexpr unsigned kAllGlyphStyles = (1u << kGlyphStyles.size()) - 1;

// Both the reference and each candidate start from this same fill, so comparing the two images
// compares only the ink.
QImage TransparentImage(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

}  // namespace

// 14 points gives 18.67 pixels, rounded to 19; 12 points gives exactly 16.
int PixelSizeOfPoints(int points) {
  return static_cast<int>(std::nearbyint(points * 96.0 / 72.0));
}

// `metrics_` receives the font before its size and weight are set, so it is rebuilt once both are
// applied.
CachedFont::CachedFont(const QString& family, int pixelSize, bool bold)
    : family_(family),
      pixelSize_(pixelSize),
      bold_(bold),
      font_(family),
      metrics_(font_),
      widths_(kMaxMeasuredTexts),
      shapes_(kMaxMeasuredTexts),
      upright_(kUprightBudgetBytes),
      matchingStyles_(kAllGlyphStyles) {
  font_.setPixelSize(pixelSize);
  font_.setWeight(bold ? QFont::Bold : QFont::Normal);
  metrics_ = QFontMetricsF(font_);
  ascent_ = metrics_.ascent();
  descent_ = metrics_.descent();
}

// QCache takes ownership of the allocated value and deletes it when it evicts the entry.
qreal CachedFont::TextWidth(const QString& text) {
  if (const qreal* cached = widths_.object(text)) return *cached;
  const qreal width = metrics_.horizontalAdvance(text);
  widths_.insert(text, new qreal(width));
  return width;
}

const RenderedText& CachedFont::Rendered(const QString& text, std::int32_t escapement, int dpr) {
  // Folds any escapement into 0..3599: -900 gives 2700, and 3600 gives 0, which counts as upright.
  const std::int32_t turn = ((escapement % 3600) + 3600) % 3600;
  const TextKey key{text, turn, dpr};
  if (turn == 0) {
    if (const RenderedText* cached = upright_.object(key)) return *cached;
    auto* rendered = new RenderedText(Render(text, turn, dpr));
    const qsizetype cost = rendered->coverage.sizeInBytes();
    // QCache refuses, and deletes, an object costing more than its whole budget, so such an image
    // is moved into `uncached_` instead.
    if (cost <= kUprightBudgetBytes) {
      upright_.insert(key, rendered, cost);
      return *rendered;
    }
    uncached_ = std::move(*rendered);
    delete rendered;
    return uncached_;
  }
  // Turned images are never evicted. Once the next image would push the total past 40 MiB, each
  // new turned text is rendered on every call; for example, with 39 MiB kept, a 2 MiB image is not
  // kept.
  auto it = rotated_.constFind(key);
  if (it != rotated_.constEnd()) return *it;
  RenderedText rendered = Render(text, turn, dpr);
  const qsizetype cost = rendered.coverage.sizeInBytes();
  if (rotatedBytes_ + cost > kRotatedBudgetBytes) {
    uncached_ = std::move(rendered);
    return uncached_;
  }
  rotatedBytes_ += cost;
  return *rotated_.insert(key, std::move(rendered));
}

const CachedFont::TextShape& CachedFont::ShapeOf(const QString& text) {
  if (const TextShape* cached = shapes_.object(text)) return *cached;
  auto* shapePtr = new TextShape;
  TextShape& shape = *shapePtr;
  // Ink may reach past the advance box; the box takes both.
  const QRectF cell(0, 0, metrics_.horizontalAdvance(text), ascent_ + descent_);
  // boundingRect is measured from the baseline, so moving it down by the ascent puts it in the
  // cell's frame, whose top is at 0.
  shape.box = cell.united(metrics_.boundingRect(text).translated(0, ascent_));

  QTextLayout layout(text, font_);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  const QRawFont own = QRawFont::fromFont(font_);
  // False when no line was laid out, or when any run comes from another family or style, as with
  // fallback fonts; the hinted path is then refused.
  shape.ownGlyphs = line.isValid();
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QRawFont runFont = run.rawFont();
    if (runFont.familyName() != own.familyName() || runFont.styleName() != own.styleName()) {
      shape.ownGlyphs = false;
    }
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < indexes.size(); ++i) {
      // Relative to the baseline origin of the line.
      shape.glyphs.push_back({indexes[i], positions[i] - QPointF(line.x(), line.ascent())});
    }
  }
  shapes_.insert(text, shapePtr);
  return *shapePtr;
}

RenderedText CachedFont::Render(const QString& text, std::int32_t turn, int dpr) {
  const TextShape& shape = ShapeOf(text);
  QTransform frame;
  frame.scale(dpr, dpr);
  frame.rotate(ScreenRotationOf(turn));
  // A margin for smoothing around the turned box.
  const QRectF bounds = frame.mapRect(shape.box).adjusted(-2, -2, 2, 2);
  // Floor and ceiling keep the whole margined box inside the image. The offset (left, top)
  // returned with it places the image relative to the text's top-left in device pixels.
  const int left = static_cast<int>(std::floor(bounds.left()));
  const int top = static_cast<int>(std::floor(bounds.top()));
  const int right = static_cast<int>(std::ceil(bounds.right()));
  const int bottom = static_cast<int>(std::ceil(bounds.bottom()));
  // The transform QPainter ends up with for translate(-left, -top) and then
  // setTransform(frame, true).
  const QTransform world = frame * QTransform::fromTranslate(-left, -top);

  QImage image = TransparentImage(QSize(right - left, bottom - top));
  // Only turned text at a ratio of 1 tries hinted glyphs, and QPainter draws it whenever that
  // attempt returns false.
  if (turn == 0 || dpr != 1 || !DrawFromHintedGlyphs(image, world, text, shape)) {
    DrawWithPainter(image, world, text);
  }
  image.setDevicePixelRatio(dpr);
  return {std::move(image), QPoint(left, top)};
}

// Drawn from (0, ascent), so the top-left of the text cell sits at the transform's origin.
void CachedFont::DrawWithPainter(QImage& image, const QTransform& world, const QString& text) const {
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setTransform(world);
  painter.setFont(font_);
  painter.setPen(Qt::black);
  painter.drawText(QPointF(0, ascent_), text);
}

bool CachedFont::DrawFromHintedGlyphs(QImage& image, const QTransform& world,
                                      const QString& text, const TextShape& shape) {
  if (!shape.ownGlyphs || matchingStyles_ == 0) return false;
  // Opened once, on first use; a failed open is not retried, and every later call falls back to
  // QPainter.
  if (!hintedOpened_) {
    hintedOpened_ = true;
    hinted_ = HintedGlyphs::Open(font_);
  }
  if (!hinted_) return false;
  const QPointF baseline(0, ascent_);
  // Picks the lowest style still set. It is reached only with a set bit, since a zero mask returns
  // at the first check.
  auto style = [this] {
    unsigned i = 0;
    while ((matchingStyles_ & (1u << i)) == 0) ++i;
    return kGlyphStyles[i];
  };
  // The first rotation of each text is drawn both ways; a glyph style stays
  // in use only while it gives exactly QPainter's pixels.
  if (!checkedTexts_.contains(text)) {
    // The QPainter drawing is both the reference and the result. Each remaining style is drawn
    // afresh, and is dropped if it fails or differs by any pixel.
    DrawWithPainter(image, world, text);
    for (std::size_t i = 0; i < kGlyphStyles.size(); ++i) {
      if ((matchingStyles_ & (1u << i)) == 0) continue;
      QImage candidate = TransparentImage(image.size());
      if (!hinted_->Draw(candidate, world, baseline, shape.glyphs, kGlyphStyles[i]) ||
          candidate != image) {
        matchingStyles_ &= ~(1u << i);
      }
    }
    // Keyed by text alone, so later rotations of a checked text use the chosen style without
    // checking again.
    checkedTexts_.insert(text);
    return true;
  }
  return hinted_->Draw(image, world, baseline, shape.glyphs, style());
}

// Looked up by pixel size, so the points are converted first. Each font is held by a unique_ptr,
// so references handed out stay valid as the list grows.
CachedFont& CanvasFonts::Get(const QString& family, int points, bool bold) {
  const int pixelSize = PixelSizeOfPoints(points);
  for (const auto& f : fonts_) {
    if (f->pixelSize() == pixelSize && f->bold() == bold && f->family() == family) return *f;
  }
  fonts_.push_back(std::make_unique<CachedFont>(family, pixelSize, bold));
  return *fonts_.back();
}

}  // namespace quoravel
