/*
 * Builds standalone images for the reference pages: a month glyph's bitmap enlarged by a whole
 * factor, and one Long Count digit drawn either as bar-dot ink or as the glyph font's character.
 * The two functions share no state; the digit picture depends on the glyph font family being
 * available to QFont.
 */
#include "shell/page_pictures.h"

#include <QChar>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "calendar/long_count.h"
#include "picture/bar_dot_numerals.h"
#include "picture/glyph_font.h"
#include "picture/month_glyphs.h"

namespace quoravel {

QImage MonthGlyphPicture(int month, int pixels) {
  const QImage glyph = LoadMonthGlyph(ResourceAssetBytes, month);
  if (glyph.isNull()) return glyph;
  // For example, 40 pixels asked over a glyph 16 high gives 2.5, rounded to 3, so the glyph is 48
  // high. Asking 5 gives 0, raised to 1, so the glyph stays at its own size. A null glyph has
  // already been returned as is.
  const int scale = std::max(1, static_cast<int>(std::lround(static_cast<double>(pixels) / glyph.height())));
  // Whole pixels, each repeated: the bitmap's own drawing, not smoothed.
  return glyph.scaled(glyph.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage DigitPicture(int digit, LongCountNumerals numerals, int pixels) {
  // A font whose day-sign frame is `pixels` high, and that frame.
  QFont font(GlyphFontFamily());
  // The font size is chosen so the numeral frame comes out about `pixels` high, and never below
  // one pixel.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels * NumeralFontPerFrame()))));
  const QFontMetricsF metrics(font);
  const QRectF frame = NumeralBoxOf(QPointF(0, 0), metrics.ascent(), font.pixelSize());
  // At least 1x1, so even an empty frame gives a valid image to paint on.
  QImage image(frame.size().toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Moves the frame's top-left to the image origin, so the whole frame falls inside the image.
  painter.translate(-frame.topLeft());
  if (numerals == LongCountNumerals::BarDot) {
    const BarDotInk ink = InkOf(BarDotNumeralOf(digit, frame));
    painter.fillPath(ink.filled, Qt::black);
    painter.strokePath(ink.stroked, QPen(Qt::black, ink.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  } else {
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Drawn on the baseline at the ascent, the same ascent the frame was measured from.
    painter.drawText(QPointF(0, metrics.ascent()), QString(QChar(MayaDigitChar(digit))));
  }
  return image;
}

}  // namespace quoravel
