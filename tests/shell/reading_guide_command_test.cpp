// The reading guide in the window: off at first, one key and a checkable
// menu row turn it on and off, its names speak the window's language, and
// the window remembers it between runs.
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include "shell/window_settings.h"
#include "tests/shell/window_fixture.h"

namespace quoravel {
namespace {

using ReadingGuideCommand = WindowTest;

TEST_F(ReadingGuideCommand, OneKeyTurnsItOnAndOff) {
  Accept(21, 12, 2012);
  QAction* guide = form->action(Command::ReadingGuide);
  ASSERT_TRUE(guide->isCheckable());
  EXPECT_FALSE(guide->isChecked());
  EXPECT_FALSE(scene.Style().readingGuide) << "the picture as it has always been";
  EXPECT_TRUE(View()->actions().contains(guide)) << "a row of the picture's menu";
  View()->setFocus();
  View()->ShowNow();
  const QImage without = OnScreen();

  QTest::keyClick(View(), Qt::Key_F3);
  EXPECT_TRUE(guide->isChecked());
  EXPECT_TRUE(scene.Style().readingGuide);
  View()->ShowNow();
  const QImage with = OnScreen();
  EXPECT_NE(with, without);

  // The names in the window's own language.
  EXPECT_EQ(scene.GuideNamesInUse().longCount, QStringLiteral("Lange Zählung"));
  QTranslator english;
  ASSERT_TRUE(english.load(QStringLiteral(":/i18n/quoravel_en.qm")));
  QCoreApplication::installTranslator(&english);
  QApplication::processEvents();
  EXPECT_EQ(scene.GuideNamesInUse().longCount, QStringLiteral("Long Count"));
  QCoreApplication::removeTranslator(&english);
  QApplication::processEvents();

  QTest::keyClick(View(), Qt::Key_F3);
  EXPECT_FALSE(guide->isChecked());
  EXPECT_FALSE(scene.Style().readingGuide);
  View()->ShowNow();
  EXPECT_EQ(OnScreen(), without);
}

TEST_F(ReadingGuideCommand, TheWindowRemembersIt) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("quoravel.ini"));
  CalendarState first;
  Scene scene1;
  {
    MainWindow opened(first, scene1);
    opened.setSettingsFile(file);
    opened.show();
    QApplication::processEvents();
    opened.action(Command::ReadingGuide)->trigger();
    opened.close();
  }
  EXPECT_TRUE(SettingsFile(file).Read().readingGuide);

  CalendarState again;
  Scene scene2;
  MainWindow reopened(again, scene2);
  reopened.setSettingsFile(file);
  reopened.show();
  QApplication::processEvents();
  EXPECT_TRUE(reopened.action(Command::ReadingGuide)->isChecked());
  EXPECT_TRUE(scene2.Style().readingGuide);
  reopened.action(Command::ReadingGuide)->trigger();
  reopened.close();
  EXPECT_FALSE(SettingsFile(file).Read().readingGuide);
}

}  // namespace
}  // namespace quoravel
