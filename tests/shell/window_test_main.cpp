// The window tests share one application object on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/offscreen_environment.h"

int main(int argc, char** argv) {
  // No screen needed: the window is drawn on Qt's offscreen platform.
  quoravel::testing::UseOffscreenEnvironment();
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    QDir().mkpath(QStringLiteral("/tmp/quoravel-test-runtime"));
    qputenv("XDG_RUNTIME_DIR", "/tmp/quoravel-test-runtime");
  }
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
