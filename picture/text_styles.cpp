/*
 * Turns a TextStyle into a font family, a QFont or the canvas's font. FontOf and SetTextStyle both
 * take their family from FamilyOf.
 */
#include "picture/text_styles.h"

#include "picture/canvas.h"
#include "picture/glyph_font.h"

namespace quoravel {

QString FamilyOf(const TextStyle& style) {
  return style.glyphFont ? GlyphFontFamily() : QString::fromLatin1(kTextFontFamily);
}

void SetTextStyle(Canvas& canvas, const TextStyle& style) {
  canvas.SetFontName(FamilyOf(style));
  canvas.SetFontSize(style.points);
  canvas.SetFontBold(style.bold);
}

QFont FontOf(const TextStyle& style) {
  QFont font;
  font.setFamily(FamilyOf(style));
  // Points become pixels through PixelSizeOfPoints, so the QFont holds a pixel size.
  font.setPixelSize(PixelSizeOfPoints(style.points));
  font.setWeight(style.bold ? QFont::Bold : QFont::Normal);
  return font;
}

}  // namespace quoravel
