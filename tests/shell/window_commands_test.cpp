// The window's commands: the menus, the legend and --help list the same
// keys, and the presentation view shows the picture alone.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>

#include "shell/legend_window.h"
#include "shell/window_commands.h"
#include "tests/shell/window_fixture.h"

namespace quoravel {
namespace {

using Commands = WindowTest;
using Presentation = WindowTest;

QSet<QString> Split(const QString& names) {
  QSet<QString> keys;
  for (const QString& name : names.split(QStringLiteral(", "), Qt::SkipEmptyParts)) keys << name;
  return keys;
}

TEST_F(Commands, TheMenusTheLegendAndTheHelpListTheSameKeys) {
  // What the window binds: every action's keys, named as the legend names them.
  QSet<QString> bound;
  for (const QAction* action : form->findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
    for (const QKeySequence& key : action->shortcuts()) bound << KeyName(key);
  }
  QSet<QString> legend;
  form->action("legend")->trigger();
  auto* legendWindow = form->findChild<LegendWindow*>();
  ASSERT_NE(legendWindow, nullptr);
  for (const QLabel* label : legendWindow->findChildren<QLabel*>(QStringLiteral("keyNames"))) {
    legend += Split(label->text());
  }
  legendWindow->close();
  QSet<QString> help;
  for (const auto& [keys, text] : WindowKeyList()) {
    help += Split(QString::fromStdString(keys));
    EXPECT_FALSE(text.empty()) << keys;
  }
  EXPECT_EQ(bound, legend);
  EXPECT_EQ(bound, help);
  for (const char* key : {"Right", "Left", "Space", "Home", "Return", "F5", "F11", "Ctrl+Plus", "Ctrl+Minus", "Ctrl+0",
                          "Ctrl+C", "Ctrl+S", "[", "]"}) {
    EXPECT_TRUE(bound.contains(QString::fromLatin1(key))) << key;
  }
  for (const QString& key : bound) EXPECT_FALSE(key.endsWith("++") || key.endsWith("+-")) << key.toStdString();
}

TEST_F(Commands, EveryCommandIsOneActionAndTheMenuHoldsItsRows) {
  // The context menu, its speed submenu opened out.
  QList<QAction*> menu;
  for (QAction* entry : form->pictureBox->actions()) {
    if (entry->menu() != nullptr) {
      menu += entry->menu()->actions();
    } else {
      menu << entry;
    }
  }
  QSet<QString> keys;
  for (const WindowCommand& command : WindowCommands()) {
    QAction* action = form->action(command.name);
    ASSERT_NE(action, nullptr) << command.name;
    EXPECT_EQ(action->text(), CommandText(command));
    EXPECT_EQ(action->shortcuts(), CommandKeys(command)) << command.name;
    EXPECT_EQ(menu.contains(action), command.menu != MenuPlace::KeysOnly) << command.name;
    for (const QKeySequence& key : CommandKeys(command)) {
      EXPECT_FALSE(keys.contains(key.toString())) << "bound twice: " << key.toString().toStdString();
      keys << key.toString();
    }
  }
}

// Plain keys step the day only while the picture has the focus: an entry
// field keeps Right, Left, Space and Home for its text.
TEST_F(Commands, ThePicturesKeysLeaveTheEntryFieldsTheirOwn) {
  Accept(21, 12, 2012);
  form->dayEdit->setFocus();
  QTest::keyClick(form->dayEdit, Qt::Key_Home);
  QTest::keyClick(form->dayEdit, Qt::Key_Right);
  QTest::keyClick(form->dayEdit, Qt::Key_Space);
  EXPECT_EQ(Current(), (CivilDate{2012, 12, 21}));
  EXPECT_FALSE(form->simulationTimer->isActive());
  EXPECT_EQ(form->dayEdit->text(), QStringLiteral("2 1"));
  form->action("stepForward")->trigger();
  EXPECT_EQ(Current(), (CivilDate{2012, 12, 22})) << "the menu's entry steps wherever the focus is";
}

QRect GlobalRect(const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); }

TEST_F(Presentation, FillsTheScreenWithThePictureAndEscapeBringsTheStripBack) {
  Accept(21, 12, 2012);
  QTest::keyClick(form.get(), Qt::Key_F5);
  QApplication::processEvents();
  ASSERT_TRUE(form->presenting());
  EXPECT_TRUE(form->isFullScreen());
  const QRect screen = form->screen()->geometry();
  const QRect picture = GlobalRect(form->pictureBox).intersected(screen);
  EXPECT_GE(double(picture.width()) * picture.height(), 0.95 * screen.width() * screen.height())
      << picture.width() << "x" << picture.height() << " of " << screen.width() << "x" << screen.height();
  for (const QLineEdit* field : form->findChildren<QLineEdit*>()) EXPECT_FALSE(field->isVisible());
  EXPECT_FALSE(form->controlStrip->isVisible());
  EXPECT_TRUE(form->presentationHint()->isVisible());
  EXPECT_TRUE(form->action("presentation")->isChecked());

  // The picture's keys work at once.
  EXPECT_TRUE(form->pictureBox->hasFocus());
  QTest::keyClick(form->pictureBox, Qt::Key_Right);
  EXPECT_EQ(Current(), (CivilDate{2012, 12, 22}));
  QTest::keyClick(form->pictureBox, Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(form->Zoom(), 1.25);
  const QPointF focus = form->Focus();
  QTest::keyClick(form->pictureBox, Qt::Key_Down, Qt::ControlModifier);
  EXPECT_GT(form->Focus().y(), focus.y());

  QTest::keyClick(form->pictureBox, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(form->presenting());
  EXPECT_FALSE(form->isFullScreen());
  EXPECT_TRUE(form->controlStrip->isVisible());
  EXPECT_TRUE(form->dayEdit->isVisible());
  EXPECT_FALSE(form->presentationHint()->isVisible());
  EXPECT_LE(form->pictureBox->geometry().bottom(), form->controlStrip->geometry().top());
  EXPECT_FALSE(form->action("presentation")->isChecked());
}

TEST_F(Presentation, FromFullScreenReturnsToFullScreenWithTheStrip) {
  form->action("fullScreen")->trigger();
  QApplication::processEvents();
  form->action("presentation")->trigger();
  QApplication::processEvents();
  EXPECT_FALSE(form->dayEdit->isVisible());
  form->action("presentation")->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(form->isFullScreen());
  EXPECT_TRUE(form->dayEdit->isVisible());
  EXPECT_TRUE(form->action("fullScreen")->isChecked());
}

TEST_F(Presentation, TheHintOfTheKeysFades) {
  form->action("presentation")->trigger();
  QApplication::processEvents();
  QLabel* hint = form->presentationHint();
  ASSERT_TRUE(hint->isVisible());
  for (const char* key : {"Right", "Space", "Home", "Esc"}) {
    EXPECT_TRUE(hint->text().contains(QString::fromLatin1(key))) << hint->text().toStdString();
  }
  EXPECT_TRUE(form->pictureBox->rect().contains(hint->geometry()));
  QTRY_VERIFY_WITH_TIMEOUT(!hint->isVisible(), 8000);
  EXPECT_TRUE(form->presenting()) << "the view stays when its hint has gone";
}

}  // namespace
}  // namespace quoravel
