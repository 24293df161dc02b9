// Rotated labels from the font cache against QPainter drawing the same text
// under the same transform: the glyphs hinted once and turned per angle must
// give exactly the pixels QPainter gives, for every angle a label takes.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTransform>
#include <ostream>

#include "calendar/long_count.h"
#include "picture/canvas_fonts.h"
#include "picture/font_file.h"

namespace quoravel {
namespace {

// QPainter's own drawing of `text` into an image of the cached rendering's
// size and placement.
QImage PainterRendering(const CachedFont& font, const QString& text, std::int32_t turn,
                        const RenderedText& cached) {
  QTransform frame;
  frame.rotate(ScreenRotationOf(turn));
  QImage image(cached.coverage.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setTransform(frame * QTransform::fromTranslate(-cached.offset.x(), -cached.offset.y()));
  painter.setFont(font.font());
  painter.setPen(Qt::black);
  painter.drawText(QPointF(0, font.ascent()), text);
  return image;
}

struct LabelFont {
  const char* family;
  int points;
  bool bold;
  bool glyphFont;
};

void PrintTo(const LabelFont& f, std::ostream* os) { *os << f.family << ' ' << f.points; }

class RotatedLabels : public ::testing::TestWithParam<LabelFont> {};

TEST_P(RotatedLabels, EqualQPainterAtEveryTestedAngle) {
  const LabelFont f = GetParam();
  CanvasFonts fonts;
  CachedFont& font = fonts.Get(f.family, f.points, f.bold);
  if (f.glyphFont && QRawFont::fromFont(font.font()).familyName() != f.family) {
    GTEST_SKIP() << "glyph font not available";
  }
  const int labels = f.glyphFont ? 20 : 13;
  int compared = 0;
  for (int i = 0; i < labels; ++i) {
    const QString text =
        f.glyphFont ? QString(QChar(MayaDigitChar(i))) : QString::number(i + 1);
    // Escapements as the rings give them, negative and positive, including the
    // axis-aligned turns and ones a tenth of a degree beside them; the others
    // differ a little from label to label.
    for (std::int32_t base : {-553, 899, 900, 901, -1800, 2700, -3323, 17, 1234, 0, -2999}) {
      const std::int32_t escapement = base % 900 == 0 ? base : base + 7 * i;
      const std::int32_t turn = ((escapement % 3600) + 3600) % 3600;
      const RenderedText& cached = font.Rendered(text, escapement, 1);
      const QImage expected = PainterRendering(font, text, turn, cached);
      ASSERT_EQ(cached.coverage.size(), expected.size());
      EXPECT_TRUE(cached.coverage == expected) << "text " << i << " escapement " << escapement;
      ++compared;
    }
  }
  EXPECT_EQ(compared, labels * 11);
  EXPECT_TRUE(font.RotatesFromHintedGlyphs()) << "rotated text fell back to QPainter";
}

INSTANTIATE_TEST_SUITE_P(SceneFonts, RotatedLabels,
                         ::testing::Values(LabelFont{"Verdana", 12, true, false},
                                           LabelFont{"Vexlo04d", 24, false, true}));

TEST(FontFile, RebuiltFileHoldsTheSameFont) {
  QFont font("Verdana");
  font.setPixelSize(16);
  font.setWeight(QFont::Bold);
  const QRawFont original = QRawFont::fromFont(font);
  const QByteArray file = TrueTypeFileOf(original);
  ASSERT_FALSE(file.isEmpty());
  const QRawFont rebuilt(file, 16);
  ASSERT_TRUE(rebuilt.isValid());
  EXPECT_EQ(rebuilt.familyName(), original.familyName());
  EXPECT_EQ(rebuilt.styleName(), original.styleName());
  const QString text = QStringLiteral("Tzolkin 13");
  const QList<quint32> glyphs = original.glyphIndexesForString(text);
  EXPECT_EQ(rebuilt.glyphIndexesForString(text), glyphs);
  EXPECT_EQ(rebuilt.advancesForGlyphIndexes(glyphs), original.advancesForGlyphIndexes(glyphs));
  EXPECT_EQ(rebuilt.pathForGlyph(glyphs[0]), original.pathForGlyph(glyphs[0]));
}

}  // namespace
}  // namespace quoravel
