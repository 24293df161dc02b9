// No window larger than its screen: run as window_tiny_screen too, a
// 1280 x 1024 screen at a scale factor of 8 (160 x 128 logical pixels),
// where the controls alone would need more.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>

#include "tests/shell/window_fixture.h"

namespace quoravel {
namespace {

using ScreenFit = WindowTest;

TEST_F(ScreenFit, TheWindowIsNoLargerThanItsScreen) {
  const QSize screen = form->screen()->availableGeometry().size();
  EXPECT_LE(form->width(), screen.width());
  EXPECT_LE(form->height(), screen.height());
  EXPECT_LE(form->minimumWidth(), screen.width());
  EXPECT_LE(form->minimumHeight(), screen.height());
  form->resize(screen.width() / 2, screen.height() / 2);
  QApplication::processEvents();
  EXPECT_LE(form->width(), screen.width());
  EXPECT_LE(form->height(), screen.height());
}

}  // namespace
}  // namespace quoravel
