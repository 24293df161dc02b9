// Runs the picture's Qt tests inside a QGuiApplication (offscreen via ctest).
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "tests/support/offscreen_environment.h"

int main(int argc, char** argv) {
  quoravel::testing::UseOffscreenEnvironment();
  QGuiApplication app(argc, argv);
  // The glyph font, when the program's assets are linked in.
  QFile font(QStringLiteral(":/TFONT"));
  if (font.open(QIODevice::ReadOnly)) QFontDatabase::addApplicationFontFromData(font.readAll());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
