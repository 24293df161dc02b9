// The embedded glyph font read back through Qt: names, metrics, character
// map, advances and the box every day sign stays in.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QPainterPath>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <QVector>

#include "tests/assets/day_sign_table.h"

namespace quoravel {
namespace {

constexpr double kEm = 2048;  // at this pixel size one pixel is one font unit

QByteArray FontBytes() {
  QFile file(QStringLiteral(":/TFONT"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

class GlyphFontTest : public testing::Test {
protected:
  void SetUp() override {
    raw_ = QRawFont(FontBytes(), kEm);
    ASSERT_TRUE(raw_.isValid()) << "\":/TFONT\" is missing or not a font";
  }
  quint32 GlyphOf(char16_t code) const {
    const QVector<quint32> ids = raw_.glyphIndexesForString(QString(QChar(code)));
    return ids.isEmpty() ? 0 : ids.front();
  }
  QRawFont raw_;
};

TEST_F(GlyphFontTest, NamesAndVerticalMetrics) {
  EXPECT_EQ(raw_.familyName(), QStringLiteral("Vexlo04d"));
  EXPECT_EQ(raw_.styleName(), QStringLiteral("Regular"));
  EXPECT_EQ(raw_.unitsPerEm(), 2048);
  EXPECT_DOUBLE_EQ(raw_.ascent(), 2189);
  EXPECT_DOUBLE_EQ(raw_.descent(), 555);
  EXPECT_DOUBLE_EQ(raw_.leading(), 0);
  EXPECT_EQ(raw_.weight(), 400);
}

TEST_F(GlyphFontTest, SpaceIsBlank) {
  const quint32 space = GlyphOf(u' ');
  ASSERT_NE(space, 0u);
  EXPECT_TRUE(raw_.pathForGlyph(space).isEmpty());
}

TEST_F(GlyphFontTest, EveryDaySignHasItsAdvanceAndStaysInItsBox) {
  for (const auto& [sign, code] : test::kDaySignCodes) {
    SCOPED_TRACE(std::string(TzolkinNames[sign]));
    ASSERT_TRUE(raw_.supportsCharacter(QChar(code)));
    const quint32 glyph = GlyphOf(code);
    ASSERT_NE(glyph, 0u) << "mapped to .notdef";
    const QVector<QPointF> advance = raw_.advancesForGlyphIndexes(QVector<quint32>{glyph});
    EXPECT_DOUBLE_EQ(advance.front().x(), 2000);
    const QPainterPath path = raw_.pathForGlyph(glyph);
    ASSERT_FALSE(path.isEmpty());
    // Qt's y runs downward from the baseline, so the font's y 64..1934 is -1934..-64.
    const QRectF box = path.boundingRect();
    EXPECT_GE(box.left(), 38);
    EXPECT_LE(box.right(), 1836);
    EXPECT_GE(box.top(), -1934);
    EXPECT_LE(box.bottom(), -64);
    // The shared frame spans nearly the whole box, so a sign that lost its
    // frame or pedestal shows up as a small box.
    EXPECT_GT(box.width(), 1700);
    EXPECT_GT(box.height(), 1800);
  }
}

TEST_F(GlyphFontTest, MayaDigitCharLandsOnTheDaySignOfTwentyMinusD) {
  for (int d = 0; d < 20; ++d) {
    const int sign = (20 - d) % 20;
    EXPECT_EQ(MayaDigitChar(d), test::kDaySignCodes[sign].codePoint) << "d = " << d;
    EXPECT_NE(GlyphOf(MayaDigitChar(d)), 0u) << "d = " << d;
  }
}

}  // namespace
}  // namespace quoravel
