// Runs the asset tests inside a QGuiApplication on the offscreen platform.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "tests/support/offscreen_environment.h"

int main(int argc, char** argv) {
  quoravel::testing::UseOffscreenEnvironment();
  testing::InitGoogleTest(&argc, argv);
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
