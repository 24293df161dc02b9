// The window's commands: the menus, the legend and --help list the same
// keys, and the presentation view shows the picture alone.
#include <QAction>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>

#include "picture/picture_fit.h"
#include "picture/picture_map.h"
#include "picture/scene_layout.h"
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
  form->action(Command::Legend)->trigger();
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
  // The context menu, its submenus opened out.
  QList<QAction*> menu;
  for (QAction* entry : View()->actions()) {
    menu << entry;
    if (entry->menu() != nullptr) menu += entry->menu()->actions();
  }
  QSet<QString> keys;
  for (const WindowCommand& command : WindowCommands()) {
    QAction* action = form->action(command.id);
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

// The picture's plain keys work from the first moment, in the field the
// window gave the focus to; a field the user clicks or reaches by Tab keeps
// them for its text until Escape or Return gives them back.
TEST_F(Commands, ThePicturesKeysWorkUntilTheUserTypesInAField) {
  // A window started on a day, as `quoravel 2012-12-21` starts, and no click.
  form = std::make_unique<MainWindow>(state, scene);
  form->setStartDate(CivilDate{2012, 12, 21});
  form->setFrameClock(std::make_unique<ScriptedClock>(View()));
  form->show();
  QApplication::processEvents();
  QLineEdit* day = DayEdit();
  ASSERT_TRUE(day->hasFocus()) << "the window starts with the day field focused";
  for (int i = 0; i < 3; ++i) QTest::keyClick(day, Qt::Key_Right);
  EXPECT_EQ(Current(), (CivilDate{2012, 12, 24}));
  QTest::keyClick(day, Qt::Key_Space);
  EXPECT_TRUE(SimulationTimer()->isActive()) << "Space starts the simulation";
  QTest::keyClick(day, Qt::Key_Space);
  EXPECT_FALSE(SimulationTimer()->isActive()) << "and stops it";
  EXPECT_EQ(day->text(), QString::number(state.CurDay)) << "the field holds the day, and no space";

  // Clicked, the field keeps its keys; Escape gives them back.
  const CivilDate before = Current();
  QTest::mouseClick(day, Qt::LeftButton);
  QTest::keyClick(day, Qt::Key_Home);
  QTest::keyClick(day, Qt::Key_Right);
  QTest::keyClick(day, Qt::Key_Space);
  EXPECT_EQ(Current(), before);
  EXPECT_FALSE(SimulationTimer()->isActive());
  EXPECT_EQ(day->text().size(), QString::number(before.day).size() + 1) << "the space went into the field";
  QTest::keyClick(day, Qt::Key_Escape);
  EXPECT_TRUE(View()->hasFocus());
  QTest::keyClick(View(), Qt::Key_Right);
  EXPECT_NE(Current(), before);

  // Reached by Tab and typed into, Return takes the date and gives the keys back.
  day->setFocus(Qt::TabFocusReason);
  for (QLineEdit* field : {DayEdit(), MonthEdit(), YearEdit()}) field->clear();
  QTest::keyClicks(DayEdit(), "29");
  QTest::keyClicks(MonthEdit(), "8");
  QTest::keyClicks(YearEdit(), "683");
  QTest::keyClick(YearEdit(), Qt::Key_Return);
  EXPECT_EQ(Current(), (CivilDate{683, 8, 29}));
  EXPECT_TRUE(View()->hasFocus());
}

QRect GlobalRect(const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); }

TEST_F(Presentation, FillsTheScreenWithThePictureAndEscapeBringsTheStripBack) {
  Accept(21, 12, 2012);
  QTest::keyClick(form.get(), Qt::Key_F5);
  QApplication::processEvents();
  ASSERT_TRUE(form->presenting());
  EXPECT_TRUE(form->isFullScreen());
  const QRect screen = form->screen()->geometry();
  const QRect picture = GlobalRect(View()).intersected(screen);
  EXPECT_GE(double(picture.width()) * picture.height(), 0.95 * screen.width() * screen.height())
      << picture.width() << "x" << picture.height() << " of " << screen.width() << "x" << screen.height();
  for (const QLineEdit* field : form->findChildren<QLineEdit*>()) EXPECT_FALSE(field->isVisible());
  EXPECT_FALSE(ControlStrip()->isVisible());
  EXPECT_TRUE(PresentationHint()->isVisible());
  EXPECT_TRUE(form->action(Command::Presentation)->isChecked());

  // The picture's keys work at once.
  EXPECT_TRUE(View()->hasFocus());
  QTest::keyClick(View(), Qt::Key_Right);
  EXPECT_EQ(Current(), (CivilDate{2012, 12, 22}));
  QTest::keyClick(View(), Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(View()->Zoom(), 1.25);
  const QPointF focus = View()->Focus();
  QTest::keyClick(View(), Qt::Key_Down, Qt::ControlModifier);
  EXPECT_GT(View()->Focus().y(), focus.y());

  QTest::keyClick(View(), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(form->presenting());
  EXPECT_FALSE(form->isFullScreen());
  EXPECT_TRUE(ControlStrip()->isVisible());
  EXPECT_TRUE(DayEdit()->isVisible());
  EXPECT_FALSE(PresentationHint()->isVisible());
  EXPECT_LE(View()->geometry().bottom(), ControlStrip()->geometry().top());
  EXPECT_FALSE(form->action(Command::Presentation)->isChecked());
}

TEST_F(Presentation, FromFullScreenReturnsToFullScreenWithTheStrip) {
  form->action(Command::FullScreen)->trigger();
  QApplication::processEvents();
  form->action(Command::Presentation)->trigger();
  QApplication::processEvents();
  EXPECT_FALSE(DayEdit()->isVisible());
  form->action(Command::Presentation)->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(form->isFullScreen());
  EXPECT_TRUE(DayEdit()->isVisible());
  EXPECT_TRUE(form->action(Command::FullScreen)->isChecked());
}

// Read from the back of a room: the hint's letters are a 45th of the
// screen's height at least, no action is broken across lines, and it hides
// no read-out and not the mesh; nor does the speed at the picture's foot.
TEST_F(Presentation, TheHintReadsAcrossARoomAndHidesNoReadOut) {
  Accept(21, 12, 2012);
  form->action(Command::SimulateSlowMotion)->trigger();
  form->action(Command::Presentation)->trigger();
  QApplication::processEvents();
  QLabel* hint = PresentationHint();
  auto* speed = PartOf<QLabel>(*form, "presentationSpeed");
  ASSERT_TRUE(hint->isVisible());
  ASSERT_TRUE(speed->isVisible()) << "slow motion is shown while presenting";
  EXPECT_GE(QFontInfo(hint->font()).pixelSize() * 45, form->screen()->geometry().height());
  EXPECT_FALSE(hint->text().contains(QStringLiteral("1 Tag"))) << "an action may break across lines";
  std::vector<QRect> kept;
  const SceneLayout layout = SceneLayoutOf(kPictureSize.width(), kPictureSize.height());
  const PixelPoint mesh = MeshOf(layout);
  kept.push_back(View()->ViewRectOf(QRectF(mesh.x - 20, mesh.y - 40, 60, 80)));
  for (const PictureItem& item : PictureItemsOf(state, kPictureSize.width(), kPictureSize.height())) {
    if (IsReadOut(item.kind)) kept.push_back(View()->ViewRectOf(item.area.boundingRect()));
  }
  for (const QLabel* label : {hint, speed}) {
    EXPECT_TRUE(View()->rect().contains(label->geometry())) << label->objectName().toStdString();
    for (const QRect& area : kept) {
      EXPECT_FALSE(label->geometry().intersects(area))
          << label->objectName().toStdString() << " at " << label->x() << "," << label->y() << " "
          << label->width() << "x" << label->height() << " hides " << area.x() << "," << area.y() << " "
          << area.width() << "x" << area.height();
    }
  }
}

TEST_F(Presentation, TheHintOfTheKeysFades) {
  form->action(Command::Presentation)->trigger();
  QApplication::processEvents();
  QLabel* hint = PresentationHint();
  ASSERT_TRUE(hint->isVisible());
  for (const char* key : {"Right", "Space", "Home", "Esc"}) {
    EXPECT_TRUE(hint->text().contains(QString::fromLatin1(key))) << hint->text().toStdString();
  }
  EXPECT_TRUE(View()->rect().contains(hint->geometry()));
  QTRY_VERIFY_WITH_TIMEOUT(!hint->isVisible(), 8000);
  EXPECT_TRUE(form->presenting()) << "the view stays when its hint has gone";
}

}  // namespace
}  // namespace quoravel
