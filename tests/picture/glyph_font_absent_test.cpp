// Font provisioning on a system without the glyph font: the embedded copy is
// added for this process, used by name, and removed again by its owner.
#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QString>

#include "picture/glyph_font.h"
#include "tests/support/offscreen_environment.h"

namespace quoravel {
namespace {

bool Listed() { return QFontDatabase::families().contains(GlyphFontFamily(), Qt::CaseInsensitive); }

QString ResolvedFamily() { return QFontInfo(QFont(GlyphFontFamily())).family(); }

class ProvisioningWithoutInstalledFont : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_FALSE(Listed()) << "a font family Vexlo04d is installed on this machine";
  }
  void TearDown() override {
    if (FontHandle != kNullFontHandle) QFontDatabase::removeApplicationFont(FontHandle);
    FontAdded = false;
    FontHandle = kNullFontHandle;
  }
};

TEST_F(ProvisioningWithoutInstalledFont, AddsTheEmbeddedFontAndRemovesItOnClose) {
  EnsureGlyphFont();
  EXPECT_TRUE(FontAdded);
  ASSERT_NE(FontHandle, kNullFontHandle);
  EXPECT_TRUE(Listed());
  EXPECT_EQ(ResolvedFamily(), QStringLiteral("Vexlo04d"));

  RemoveGlyphFont();
  EXPECT_FALSE(FontAdded);
  EXPECT_EQ(FontHandle, kNullFontHandle);
  EXPECT_FALSE(Listed());
  EXPECT_NE(ResolvedFamily(), QStringLiteral("Vexlo04d"));
}

// Only a font that draws the twenty day signs passes as ours.
TEST_F(ProvisioningWithoutInstalledFont, OnlyTheGlyphFontPassesAsOurs) {
  EXPECT_FALSE(IsOurGlyphFont(QFont(QStringLiteral("DejaVu Sans"))));
  EXPECT_FALSE(IsOurGlyphFont(QFont(GlyphFontFamily()))) << "not added yet";
  EnsureGlyphFont();
  EXPECT_TRUE(IsOurGlyphFont(QFont(GlyphFontFamily())));
  EXPECT_TRUE(ReadOutFontAvailable());
  RemoveGlyphFont();
}

// What a drawing command does: the font lives exactly as long as its owner.
TEST_F(ProvisioningWithoutInstalledFont, ScopedOwnerAddsAndRemovesTheFont) {
  {
    const ScopedGlyphFont font;
    EXPECT_TRUE(FontAdded);
    EXPECT_EQ(ResolvedFamily(), QStringLiteral("Vexlo04d"));
  }
  EXPECT_FALSE(FontAdded);
  EXPECT_FALSE(Listed());
}

TEST_F(ProvisioningWithoutInstalledFont, CloseRemovesNothingThisRunDidNotAdd) {
  QFile file(QStringLiteral(":/TFONT"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  FontHandle = QFontDatabase::addApplicationFontFromData(file.readAll());
  ASSERT_NE(FontHandle, kNullFontHandle);
  FontAdded = false;
  const int handle = FontHandle;
  RemoveGlyphFont();
  EXPECT_TRUE(Listed());
  QFontDatabase::removeApplicationFont(handle);
}

}  // namespace
}  // namespace quoravel

int main(int argc, char** argv) {
  quoravel::testing::UseOffscreenEnvironment();
  testing::InitGoogleTest(&argc, argv);
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
