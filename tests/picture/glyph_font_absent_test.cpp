// Font provisioning on a system without the glyph font: the embedded copy is
// added for this process, used by name, and removed again by its owner.
#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QString>

#include "picture/font_name_table.h"
#include "picture/fontconfig_start.h"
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

// The program's own copy under a name of its own, as it is added where an
// installed font takes "Vexlo04d": found by that name, and still ours by its
// outlines, which the name does not change.
TEST_F(ProvisioningWithoutInstalledFont, TheOwnCopyUnderItsOwnNameIsStillOurs) {
  QFile file(QStringLiteral(":/TFONT"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray renamed = FontCalled(file.readAll(), QString::fromLatin1(kOwnGlyphFontFamily));
  ASSERT_FALSE(renamed.isEmpty());
  EXPECT_TRUE(FontCalled(QByteArray("not a font"), QStringLiteral("x")).isEmpty());
  const int handle = QFontDatabase::addApplicationFontFromData(renamed);
  ASSERT_NE(handle, kNullFontHandle);
  EXPECT_EQ(QFontDatabase::applicationFontFamilies(handle), QStringList{QString::fromLatin1(kOwnGlyphFontFamily)});
  const QFont own(QString::fromLatin1(kOwnGlyphFontFamily));
  EXPECT_EQ(QFontInfo(own).family(), QString::fromLatin1(kOwnGlyphFontFamily));
  EXPECT_TRUE(IsOurGlyphFont(own));
  EXPECT_FALSE(Listed()) << "the copy answers to the plain name too";
  QFontDatabase::removeApplicationFont(handle);
}

// Fontconfig's messages, however many, are one line.
TEST(Fontconfig, WhatItPrintsIsOneLine) {
  const std::string cache = "Fontconfig error: No writable cache directories";
  std::string nineteen;
  for (int i = 0; i < 19; ++i) nineteen += cache + "\n";
  EXPECT_EQ(FontconfigLine(""), "");
  EXPECT_EQ(FontconfigLine(cache + "\n"), cache);
  EXPECT_EQ(FontconfigLine(nineteen), cache + " (19 times)");
  EXPECT_EQ(FontconfigLine(nineteen + "Fontconfig warning: \"x.conf\", line 3: unknown element \"y\"\n"),
            cache + " (19 times) and 1 more from fontconfig");
  const std::string line = FontconfigLine(std::string(1000, 'x') + "\n\x1b[2J\n");
  EXPECT_LE(line.size(), 300u);
  EXPECT_EQ(line.find('\x1b'), std::string::npos);
}

}  // namespace
}  // namespace quoravel

int main(int argc, char** argv) {
  quoravel::testing::UseOffscreenEnvironment();
  testing::InitGoogleTest(&argc, argv);
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
