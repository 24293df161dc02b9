#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QCalendar>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "calendar/date_serial.h"
#include "calendar/day_step.h"
#include "shell/step_timing.h"
#include "picture/date_text.h"
#include "picture/picture_fit.h"
#include "picture/picture_map.h"
#include "shell/error_box.h"
#include "shell/legend_window.h"
#include "shell/program_arguments.h"
#include "shell/translation.h"
#include "tests/shell/file_writes.h"
#include "tests/shell/window_fixture.h"
#include "tests/support/kernel_setting.h"

namespace quoravel {
namespace {

using DayStep = WindowTest;
using DateEntry = WindowTest;
using Simulation = WindowTest;
using Failures = WindowTest;
using Keyboard = WindowTest;
using PictureMenu = WindowTest;

TEST_F(DayStep, ButtonsStepOneDayShowTheDateAndDrawNineTimes) {
  const struct {
    CivilDate from;
    const char* button;
    CivilDate to;
    double turn;
  } cases[] = {
      {{2023, 12, 31}, "btagplus", {2024, 1, 1}, -std::numbers::pi / 10},
      {{2000, 3, 1}, "btagminus", {2000, 2, 29}, std::numbers::pi / 10},
  };
  for (const auto& c : cases) {
    Accept(c.from.day, c.from.month, c.from.year);
    const double before = state.GearAngle;
    const int paints = Paints();
    ButtonOf(*form, c.button)->click();
    EXPECT_EQ(Current(), c.to);
    EXPECT_EQ(Fields(), (QStringList{QString::number(c.to.day), QString::number(c.to.month),
                                     QString::number(c.to.year)}));
    EXPECT_NEAR(state.GearAngle - before, c.turn, 1e-12);
    EXPECT_EQ(Paints() - paints, 9);
    EXPECT_TRUE(RefreshTimer()->isActive());
  }
  EXPECT_TRUE(Errors().isEmpty());
}

TEST_F(DayStep, StepsPastEitherEndOfTheCalendarAreRefusedWithoutDrawing) {
  const struct {
    CivilDate date;
    const char* button;
  } ends[] = {{{1, 1, 1}, "btagminus"}, {{9999, 12, 31}, "btagplus"}};
  for (const auto& end : ends) {
    Accept(end.date.day, end.date.month, end.date.year);
    const double angle = state.GearAngle;
    const int paints = Paints();
    ButtonOf(*form, end.button)->click();
    EXPECT_EQ(Current(), end.date);
    EXPECT_EQ(state.GearAngle, angle);
    EXPECT_EQ(Paints(), paints) << "a refused step drew";
    EXPECT_EQ(clock->sleeps, 0);
    EXPECT_TRUE(RefreshTimer()->isActive());
  }
  EXPECT_TRUE(Errors().isEmpty());
}

// The step's nine pictures follow each other one refresh apart: each is
// drawn early by the time a drawing takes, so it replaces the previous one
// after one refresh, not one refresh plus a drawing. The first is drawn at
// once.
TEST_F(DayStep, EachPictureOfAStepIsOnScreenForOneRefresh) {
  const auto refresh = SubStepHold(form->screen()->refreshRate());
  ASSERT_EQ(refresh, std::chrono::nanoseconds(16'666'666));  // the test screen's 60 Hz
  for (QPushButton* button : {StepForwardButton(), StepBackButton()}) {
    const auto pressed = clock->Now();
    const std::size_t before = clock->shown.size();
    button->click();
    clock->Now();
    ASSERT_EQ(clock->shown.size(), before + 9);
    EXPECT_EQ(clock->shown[before] - pressed, clock->drawing) << "the first sub-step waited";
    for (std::size_t k = before + 1; k < clock->shown.size(); ++k) {
      EXPECT_EQ(clock->shown[k] - clock->shown[k - 1], refresh) << "picture " << k - before + 1;
    }
  }
}

// The jumps land on the days the cycles promise, turn the gears through
// the way in a few pictures, and say how far they went without a dialog.
TEST_F(DayStep, JumpsLandWhereTheCyclesPromiseAndSayHowFar) {
  const struct {
    QKeyCombination key;
    CivilDate lands;
    int days;
  } jumps[] = {
      {Qt::Key_PageDown, {2013, 9, 7}, 260},                // 4 Ahau again
      {Qt::SHIFT | Qt::Key_PageUp, {2011, 12, 22}, -365},   // 3 Kankin again, across 29 February
      {Qt::CTRL | Qt::Key_PageDown, {2064, 12, 8}, 18980},  // 4 Ahau 3 Kankin again
      {Qt::SHIFT | Qt::Key_Right, {2013, 1, 3}, 13},
      {Qt::Key_Up, {2012, 12, 1}, -20},
      {Qt::ALT | Qt::Key_PageDown, {2032, 9, 7}, 7200},
  };
  for (const auto& jump : jumps) {
    SCOPED_TRACE(jump.days);
    Accept(21, 12, 2012);
    const CalendarState start = state;
    const int paints = Paints();
    View()->setFocus();
    QTest::keyClick(View(), jump.key.key(), jump.key.keyboardModifiers());
    EXPECT_EQ(Current(), jump.lands);
    EXPECT_EQ(Fields(), (QStringList{QString::number(jump.lands.day), QString::number(jump.lands.month),
                                     QString::number(jump.lands.year)}));
    EXPECT_LE(Paints() - paints, 25) << "a jump turns through its way in a few pictures";
    EXPECT_GE(Paints() - paints, std::min(std::abs(jump.days), 24));
    if (jump.days % 260 == 0) {
      EXPECT_EQ(state.TzolkinSign, start.TzolkinSign);
    }
    if (jump.days % 365 == 0) {
      EXPECT_EQ(std::pair(state.HaabDay, state.HaabMonth), std::pair(start.HaabDay, start.HaabMonth));
    }
    EXPECT_EQ(state.GearAngle, GearAngleOf(state.TzolkinNumber, state.TzolkinSign));
    auto* note = PartOf<QLabel>(*form, "pictureNote");
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->text().contains(QLocale().toString(std::abs(jump.days)))) << note->text().toStdString();
  }
  // A jump beyond the last day goes nowhere and says why.
  Accept(1, 12, 9999);
  QTest::keyClick(View(), Qt::Key_PageDown, Qt::ShiftModifier);
  EXPECT_EQ(Current(), (CivilDate{9999, 12, 1}));
  EXPECT_TRUE(PartOf<QLabel>(*form, "pictureNote")->text().contains(QStringLiteral("9999")));
  EXPECT_TRUE(Errors().isEmpty());
}

// In slow motion each picture of a step stays a third of a second: the
// step takes three seconds.
TEST_F(DayStep, SlowMotionHoldsEachPictureInTurn) {
  Accept(21, 12, 2012);
  form->action(Command::SimulateSlowMotion)->trigger();
  clock->Now();
  const std::size_t before = clock->shown.size();
  StepForwardButton()->click();
  clock->Now();
  ASSERT_EQ(clock->shown.size(), before + 9);
  for (std::size_t k = before + 1; k < clock->shown.size(); ++k) {
    EXPECT_GE(clock->shown[k] - clock->shown[k - 1], std::chrono::milliseconds(333));
  }
  EXPECT_EQ(Current(), (CivilDate{2012, 12, 22}));
}

// While the window is idle it prepares the turned labels of the day after
// and the day before, and while it simulates those of the next days: a
// step then finds every label it draws kept, as on a large screen the
// first steps would otherwise draw each label cold.
TEST_F(DayStep, TheLabelsOfTheNextStepsArePreparedWhileTheWindowIsIdle) {
  const auto idle = [this] {
    for (qint64 rendered = -1; rendered != scene.Labels().rendered();) {
      rendered = scene.Labels().rendered();
      for (int i = 0; i < 20; ++i) QApplication::processEvents();
    }
  };
  Accept(21, 12, 2012);
  for (QPushButton* button : {StepForwardButton(), StepBackButton(), StepBackButton()}) {
    idle();
    const qint64 before = scene.Labels().rendered();
    button->click();
    EXPECT_EQ(scene.Labels().rendered(), before) << "a label of the step was drawn cold";
  }
  SimulateButton()->click();
  for (int day = 0; day < 5; ++day) {
    idle();
    const qint64 before = scene.Labels().rendered();
    Tick();
    EXPECT_EQ(scene.Labels().rendered(), before) << "day " << day << " of the simulation drew a label cold";
  }
  SimulateButton()->click();
}

// Each picture of a step is drawn before its turn comes; a zoom while it
// waits must not put a picture of the old size on the screen.
TEST_F(DayStep, AZoomWhileAPictureWaitsShowsItAtTheNewSize) {
  Accept(21, 12, 2012);
  clock->whileWaiting = [this] {
    if (clock->sleeps == kSubSteps) form->action(Command::ZoomIn)->trigger();  // before the last picture
  };
  StepForwardButton()->click();
  clock->whileWaiting = nullptr;
  const QImage shown = OnScreen();
  View()->repaint();
  EXPECT_EQ(shown, OnScreen()) << "the last picture of the step kept the size it was drawn at";
}

// A sub-step sends the screen only where the gears turned; what the screen
// then shows is the whole picture of the state, as a full repaint shows it.
TEST_F(DayStep, WhatASubStepLeavesOnScreenIsTheWholePicture) {
  Accept(21, 12, 2012);
  for (const bool zoomed : {false, true}) {
    if (zoomed) form->action(Command::ZoomIn)->trigger();
    QImage midStep;
    clock->whileWaiting = [&] {
      if (clock->sleeps == 4) midStep = OnScreen();  // the third sub-step is shown
    };
    const int sleeps = clock->sleeps;
    clock->sleeps = 0;
    StepForwardButton()->click();
    clock->whileWaiting = nullptr;
    clock->sleeps += sleeps;
    const QImage shown = OnScreen();
    View()->repaint();
    EXPECT_EQ(shown, OnScreen()) << (zoomed ? "zoomed" : "unzoomed");
    EXPECT_FALSE(midStep.isNull());
    EXPECT_NE(midStep, shown);
  }
  form->action(Command::ZoomToFit)->trigger();
}

TEST_F(DayStep, TwoQuickClicksGiveTwoWholeSteps) {
  Accept(21, 12, 2012);
  const int paints = Paints();
  StepForwardButton()->click();
  StepForwardButton()->click();
  QApplication::processEvents();
  EXPECT_EQ(Current(), (CivilDate{2012, 12, 23}));
  EXPECT_EQ(Paints() - paints, 18);
  EXPECT_EQ(clock->sleeps, 16) << "eight waits a step";
}

TEST_F(DateEntry, TypedDatesAreClampedAndShownAsClamped) {
  const struct {
    const char *day, *month, *year;
    CivilDate shown;
  } cases[] = {
      {"31", "2", "2000", {2000, 2, 29}},
      {"0", "13", "0", {1, 12, 1}},
      {"  7", "$A", "0x7E3", {2019, 10, 7}},
  };
  for (const auto& c : cases) {
    Type(c.day, c.month, c.year);
    const int paints = Paints();
    ApplyDateButton()->click();
    EXPECT_EQ(Current(), c.shown) << c.day << "/" << c.month << "/" << c.year;
    EXPECT_EQ(Fields(), (QStringList{QString::number(c.shown.day), QString::number(c.shown.month),
                                     QString::number(c.shown.year)}));
    EXPECT_EQ(Paints() - paints, 1) << "the gears jump without sub-steps";
  }
  EXPECT_EQ(clock->sleeps, 0);
  EXPECT_TRUE(Errors().isEmpty());
}

// The clamping stays, but a date it changed says so in a note that needs
// no click: a pupil who swapped day and month sees which day is shown.
TEST_F(DateEntry, AClampedDateSaysWhatItChanged) {
  const struct {
    const char *day, *month, *year;
    const char* said;  // in the note; none for a date taken as typed
  } cases[] = {
      {"25", "13", "2012", "13"},
      {"31", "2", "2013", "31"},
      {"0", "5", "2013", "0"},
      {"21", "12", "2012", nullptr},
  };
  auto* note = PartOf<QLabel>(*form, "pictureNote");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day + std::string(".") + c.month);
    note->hide();
    Type(c.day, c.month, c.year);
    ApplyDateButton()->click();
    EXPECT_EQ(note->isVisible(), c.said != nullptr);
    if (c.said == nullptr) continue;
    EXPECT_TRUE(note->text().contains(QString::fromLatin1(c.said))) << note->text().toStdString();
    EXPECT_TRUE(note->text().contains(ShortDateText(state.CurYear, state.CurMonth, state.CurDay)))
        << "the note names the day shown: " << note->text().toStdString();
  }
  EXPECT_TRUE(Errors().isEmpty());
}

// Before the Gregorian reform historians write the Julian date: the strip
// names it under the fields, labelled, and the copied text carries it.
TEST_F(DateEntry, DaysBeforeTheReformAlsoShowTheirJulianDate) {
  auto* other = PartOf<QLabel>(*form, "otherDate");
  const struct {
    CivilDate day;
    std::optional<CivilDate> julian;  // none from the reform on
  } cases[] = {{{683, 8, 29}, CivilDate{683, 8, 26}},
               {{1582, 10, 14}, CivilDate{1582, 10, 4}},
               {{1582, 10, 15}, std::nullopt}};
  for (const auto& c : cases) {
    Accept(c.day.day, c.day.month, c.day.year);
    form->action(Command::CopyDate)->trigger();
    const QString copied = QGuiApplication::clipboard()->text();
    if (!c.julian) {
      EXPECT_FALSE(other->isVisible());
      EXPECT_FALSE(copied.contains(QStringLiteral("julianisch")));
      continue;
    }
    const QString julian = ShortDateText(c.julian->year, c.julian->month, c.julian->day, QLocale::system(),
                                         QCalendar(QCalendar::System::Julian));
    EXPECT_TRUE(other->isVisible());
    EXPECT_EQ(other->text(), QStringLiteral("julianisch ") + julian);
    EXPECT_TRUE(copied.contains(other->text())) << copied.toStdString();
    EXPECT_TRUE(ControlStrip()->rect().contains(other->geometry()));
  }
}

TEST_F(DateEntry, AnEntryThatIsNoWholeNumberChangesNothing) {
  const struct {
    QString day, month, year;
    std::string message;
  } cases[] = {
      {"abc", "1", "2023", "„abc“ im Feld Tag ist keine ganze Zahl: Tag, Monat und Jahr nehmen ganze Zahlen wie 21, 12 und 2012"},
      {"5", "6", "", "„“ im Feld Jahr ist keine ganze Zahl: Tag, Monat und Jahr nehmen ganze Zahlen wie 21, 12 und 2012"},
      // A pasted page is echoed short, so the box fits on the screen.
      {QString(10000, u'7') + u'x', "1", "2023",
       "„" + std::string(40, '7') + "\u2026“ im Feld Tag ist keine ganze Zahl: Tag, Monat und Jahr nehmen ganze Zahlen wie 21, 12 und 2012"},
  };
  for (const auto& c : cases) {
    Accept(21, 12, 2012);
    Type(c.day, c.month, c.year);
    const int paints = Paints();
    ApplyDateButton()->click();
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_EQ(errors.takeFirst().toStdString(), c.message);
    EXPECT_EQ(Current(), (CivilDate{2012, 12, 21}));
    EXPECT_EQ(Paints(), paints);
    EXPECT_EQ(Fields(), (QStringList{c.day, c.month, c.year})) << "the fields were rewritten";
  }
}

// One rule for every whole number: its low 16 bits, however large; a year
// refused names what was typed and what it stood for.
TEST_F(DateEntry, EveryWholeNumberKeepsItsLowSixteenBits) {
  for (const QString& year : {QStringLiteral("4294969296"), QStringLiteral("-2147481648")}) {
    Accept(21, 12, 2012);
    Type("1", "1", year);
    ApplyDateButton()->click();
    EXPECT_TRUE(Errors().isEmpty()) << year.toStdString();
    EXPECT_EQ(Current(), (CivilDate{2000, 1, 1})) << year.toStdString();
  }
  Type("1", "1", "-1");
  ApplyDateButton()->click();
  ASSERT_EQ(Errors().size(), 1);
  EXPECT_EQ(errors.takeFirst().toStdString(),
            "Das Jahr „-1“ steht für 65535 und liegt damit nicht zwischen 1 und 9999; das Datum bleibt, wie es war");
  EXPECT_EQ(Current(), (CivilDate{2000, 1, 1}));
}

TEST_F(DateEntry, AYearBeyond9999ShowsTheClampedFieldsButKeepsTheLastValidDate) {
  Accept(21, 12, 2012);
  Type("31", "2", "10000");
  ApplyDateButton()->click();
  ASSERT_EQ(Errors().size(), 1);
  EXPECT_EQ(errors.first().toStdString(), "Das Jahr 10000 liegt nicht zwischen 1 und 9999; das Datum bleibt, wie es war");
  EXPECT_EQ(Fields(), (QStringList{"29", "2", "10000"}));
  EXPECT_EQ(Current(), (CivilDate{2012, 12, 21}));
  // The refresh and the next step still work from the last valid date.
  Refresh();
  StepForwardButton()->click();
  EXPECT_EQ(Current(), (CivilDate{2012, 12, 22}));
  EXPECT_EQ(Errors().size(), 1);
}

TEST_F(DateEntry, AcceptingWhileTheSimulationRunsContinuesFromTheTypedDate) {
  SimulateButton()->click();
  // The ticks come from the test alone, however slowly it runs.
  SimulationTimer()->setInterval(std::chrono::hours(1));
  Accept(1, 6, 1500);
  Tick();
  SimulateButton()->click();
  EXPECT_EQ(Current(), (CivilDate{1500, 6, 2}));
}

TEST_F(Simulation, SwitchTogglesTheTimerAndShowsTheOppositeAction) {
  SimulateButton()->click();
  EXPECT_TRUE(SimulationTimer()->isActive());
  EXPECT_EQ(SimulateButton()->text(), "Stop");
  SimulateButton()->click();
  EXPECT_FALSE(SimulationTimer()->isActive());
  EXPECT_EQ(SimulateButton()->text(), "Simulation");
}

TEST_F(Simulation, EachTickStepsOneDayForward) {
  Accept(30, 12, 2012);
  SimulateButton()->setFocus();  // as a click gives it
  SimulateButton()->click();
  Tick();
  Tick();
  SimulateButton()->click();
  EXPECT_EQ(Current(), (CivilDate{2013, 1, 1}));
  EXPECT_EQ(Fields(), (QStringList{"1", "1", "2013"}));
}

TEST_F(Simulation, TheTimerReallyDrivesTheSteps) {
  Accept(1, 1, 2020);
  SimulateButton()->click();
  QElapsedTimer elapsed;
  elapsed.start();
  while (Current() == CivilDate{2020, 1, 1} && elapsed.elapsed() < 5000) QApplication::processEvents();
  SimulateButton()->click();
  EXPECT_NE(Current(), (CivilDate{2020, 1, 1}));
}

TEST_F(Simulation, ReachingTheLastDayEndsTheSimulation) {
  Accept(30, 12, 9999);
  SimulateButton()->click();
  Tick();
  EXPECT_EQ(Current(), (CivilDate{9999, 12, 31}));
  EXPECT_TRUE(SimulationTimer()->isActive());
  const int paints = Paints();
  Tick();
  EXPECT_FALSE(SimulationTimer()->isActive());
  EXPECT_EQ(SimulateButton()->text(), "Simulation");
  EXPECT_EQ(Paints(), paints);
  EXPECT_EQ(Current(), (CivilDate{9999, 12, 31}));
  EXPECT_TRUE(Errors().isEmpty());
}

// The refresh shows a state the picture does not show yet (here the
// calendar record changed behind the window's back), only while the
// simulation is stopped.
TEST_F(Simulation, RefreshRedrawsOnlyWhileTheSimulationIsStopped) {
  Accept(21, 12, 2012);
  SimulateButton()->click();
  SimulationTimer()->setInterval(std::chrono::hours(1));  // no step of its own
  state.GearAngle += std::numbers::pi / 80;
  int paints = Paints();
  Refresh();
  EXPECT_EQ(Paints(), paints);
  SimulateButton()->click();
  paints = Paints();
  const int renders = View()->Renders();
  Refresh();
  EXPECT_EQ(Paints(), paints + 1);
  EXPECT_EQ(View()->Renders(), renders + 1);
}

// The refresh draws nothing anew and sends nothing to the screen, which
// keeps the picture it was sent; a picture is drawn anew only when the day,
// the sub-step, the size, the zoom or the language changed.
TEST_F(Simulation, ARefreshWithNothingChangedDrawsNothingAnew) {
  Accept(21, 12, 2012);
  const auto drawsAnew = [this](const char* what, int expected, const std::function<void()>& change) {
    const int renders = View()->Renders();
    change();
    QApplication::processEvents();
    EXPECT_EQ(View()->Renders() - renders, expected) << what;
  };
  QApplication::processEvents();  // the paints the date asked for
  const int paints = Paints();
  drawsAnew("two refresh ticks", 0, [this] {
    Refresh();
    Refresh();
  });
  EXPECT_EQ(Paints(), paints) << "the refresh sent the same picture again";
  drawsAnew("a day step", 9, [this] { StepForwardButton()->click(); });
  drawsAnew("a zoom", 1, [this] { form->action(Command::ZoomIn)->trigger(); });
  drawsAnew("a resize", 1, [this] { form->resize(form->size() + QSize(40, 30)); });
  drawsAnew("a language change", 1, [this] {
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(form.get(), &change);
  });
  drawsAnew("a refresh after them", 0, [this] { Refresh(); });
}

// A failure that comes again while its box is still open (a tick that fails
// every time, say) opens no second box inside the first.
TEST_F(Failures, AtMostOneErrorBoxIsOpenAtATime) {
  int open = 0, most = 0, shown = 0;
  form->setErrorReporter([&](QWidget*, const QString&) {
    ++shown;
    most = std::max(most, ++open);
    // While the box is open, the event loop goes on and the failures repeat.
    for (int i = 0; i < 3; ++i) {
      ApplyDateButton()->click();
      QApplication::processEvents();
    }
    --open;
  });
  Type("abc", "1", "2000");
  ApplyDateButton()->click();
  QApplication::processEvents();
  EXPECT_EQ(most, 1);
  EXPECT_EQ(shown, 1);
  // Once it is closed, the next failure is shown again.
  ApplyDateButton()->click();
  QApplication::processEvents();
  EXPECT_EQ(shown, 2);
}

// Clicks and keys that come while a step turns (the window takes input
// while it waits for the next sub-step) leave one step waiting, however
// many there are; the last thing asked for is what waits.
TEST_F(DayStep, FiftyClicksWhileAStepTurnsLeaveOneStepWaiting) {
  Accept(21, 12, 2012);
  const int paints = Paints();
  bool clicked = false;
  clock->whileWaiting = [&] {
    if (clicked) return;
    clicked = true;
    for (int i = 0; i < 50; ++i) StepForwardButton()->click();
  };
  StepForwardButton()->click();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_EQ(Current(), (CivilDate{2012, 12, 23}));
  EXPECT_EQ(Paints() - paints, 18) << "two steps of nine pictures";

  // What is asked for last waits: a step back after steps forward.
  clicked = false;
  clock->whileWaiting = [&] {
    if (clicked) return;
    clicked = true;
    StepForwardButton()->click();
    QTest::keyClick(View(), Qt::Key_Left);
  };
  View()->setFocus();
  StepForwardButton()->click();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_EQ(Current(), (CivilDate{2012, 12, 23})) << "a day forward, then a day back";
  EXPECT_TRUE(Errors().isEmpty());
}

// The typed date applied while a step turns is applied once it has turned,
// and a tick of the simulation never pushes it out.
TEST_F(DayStep, ADateAcceptedWhileAStepTurnsIsAppliedAfterIt) {
  Accept(21, 12, 2012);
  bool asked = false;
  clock->whileWaiting = [&] {
    if (asked) return;
    asked = true;
    Type("15", "7", "1990");
    ApplyDateButton()->click();
    Tick();  // a tick that comes meanwhile
  };
  StepForwardButton()->click();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_EQ(Current(), (CivilDate{1990, 7, 15}));
}

TEST_F(DayStep, ClosingWhileAStepTurnsEndsItAtOnce) {
  Accept(21, 12, 2012);
  int paintsAfterClose = -1;
  clock->whileWaiting = [&] {
    if (paintsAfterClose >= 0) return;
    StepForwardButton()->click();  // one more step asked for, never to run
    form->close();
    paintsAfterClose = Paints();
  };
  const int sleeps = clock->sleeps;
  StepForwardButton()->click();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_EQ(Paints(), paintsAfterClose) << "drawn after the close";
  EXPECT_EQ(clock->sleeps - sleeps, 1) << "waited after the close";
  EXPECT_FALSE(form->isVisible());
}

// While the simulation runs, a field that has the focus or was typed into
// is left alone; the others follow the date.
TEST_F(Simulation, TypingIsKeptAndTheTypedDateApplied) {
  Accept(1, 1, 2000);
  SimulateButton()->click();
  SimulationTimer()->setInterval(std::chrono::hours(1));  // the ticks come from the test alone
  DayEdit()->setFocus();
  DayEdit()->selectAll();
  QTest::keyClicks(DayEdit(), "15");
  MonthEdit()->setFocus();
  MonthEdit()->selectAll();
  QTest::keyClicks(MonthEdit(), "7");
  Tick();
  Tick();
  EXPECT_EQ(Current(), (CivilDate{2000, 1, 3}));
  EXPECT_EQ(Fields(), (QStringList{"15", "7", "2000"}));
  YearEdit()->setFocus();
  YearEdit()->selectAll();
  QTest::keyClicks(YearEdit(), "1990");
  Tick();
  EXPECT_EQ(Fields(), (QStringList{"15", "7", "1990"}));
  ApplyDateButton()->click();
  EXPECT_EQ(Current(), (CivilDate{1990, 7, 15}));
  // Accepted, the fields follow the simulation again (all but the focused one).
  StepForwardButton()->setFocus();
  Tick();
  EXPECT_EQ(Fields(), (QStringList{"16", "7", "1990"}));
  SimulateButton()->click();
}

TEST_F(Keyboard, ReturnInAnyFieldAcceptsTheTypedDate) {
  for (QLineEdit* field : {DayEdit(), MonthEdit(), YearEdit()}) {
    Type("21", "12", "2012");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(Current(), (CivilDate{2012, 12, 21})) << field->objectName().toStdString();
    Accept(1, 1, 2000);
  }
  EXPECT_TRUE(ApplyDateButton()->isDefault());
}

TEST_F(Keyboard, ThePictureTakesTheFocusWhenClickedAndThenItsKeys) {
  Accept(21, 12, 2012);
  QTest::mouseClick(View(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 300));
  EXPECT_TRUE(View()->hasFocus());
  QTest::keyClick(View(), Qt::Key_Right);
  EXPECT_EQ(Current(), (CivilDate{2012, 12, 22}));
  QTest::keyClick(View(), Qt::Key_Left);
  QTest::keyClick(View(), Qt::Key_Left);
  EXPECT_EQ(Current(), (CivilDate{2012, 12, 20}));
  EXPECT_EQ(Fields(), (QStringList{"20", "12", "2012"})) << "the keys changed the fields' text";
  QTest::keyClick(View(), Qt::Key_Space);
  EXPECT_TRUE(SimulationTimer()->isActive());
  QTest::keyClick(View(), Qt::Key_Space);
  EXPECT_FALSE(SimulationTimer()->isActive());
  form->setToday([] { return EncodeDate(2024, 3, 30); });
  QTest::keyClick(View(), Qt::Key_Home);
  EXPECT_EQ(Current(), (CivilDate{2024, 3, 30}));
  EXPECT_EQ(state.GearAngle, GearAngleOf(state.TzolkinNumber, state.TzolkinSign));
}

TEST_F(Keyboard, TheWindowsShortcutsReachTheirActions) {
  const struct {
    Command action;
    QKeySequence key;
  } shortcuts[] = {
      {Command::Legend, QKeySequence(Qt::Key_F1)},
      {Command::FullScreen, QKeySequence(Qt::Key_F11)},
      {Command::Presentation, QKeySequence(Qt::Key_F5)},
      {Command::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Plus)},
      {Command::ZoomOut, QKeySequence(Qt::CTRL | Qt::Key_Minus)},
      {Command::ZoomToFit, QKeySequence(Qt::CTRL | Qt::Key_0)},
      {Command::SavePicture, QKeySequence(Qt::CTRL | Qt::Key_S)},
  };
  for (const auto& s : shortcuts) {
    ASSERT_NE(form->action(s.action), nullptr) << static_cast<int>(s.action);
    EXPECT_TRUE(form->action(s.action)->shortcuts().contains(s.key)) << s.key.toString().toStdString();
  }
  View()->setFocus();
  QTest::keyClick(View(), Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(View()->Zoom(), 1.25);
  QTest::keyClick(DayEdit(), Qt::Key_0, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(View()->Zoom(), 1.0);
}

// The simulation runs at the day step's tick until slowed; [ and ] step
// through the speeds, a running simulation keeps running, the menu follows.
TEST_F(Keyboard, BracketsSlowAndSpeedTheSimulation) {
  using std::chrono::milliseconds;
  EXPECT_EQ(SimulationTimer()->intervalAsDuration(), kSimulationInterval);
  EXPECT_TRUE(form->action(Command::SimulateQuickly)->isChecked());
  View()->setFocus();
  SimulateButton()->click();
  const struct {
    Qt::Key key;
    milliseconds tick;
    Command checked;
  } presses[] = {
      {Qt::Key_BracketLeft, milliseconds(500), Command::SimulateTwoDaysASecond},
      {Qt::Key_BracketLeft, milliseconds(1000), Command::SimulateOneDayASecond},
      {Qt::Key_BracketLeft, milliseconds(3000), Command::SimulateSlowMotion},
      {Qt::Key_BracketLeft, milliseconds(3000), Command::SimulateSlowMotion},  // the slowest stays
      {Qt::Key_BracketRight, milliseconds(1000), Command::SimulateOneDayASecond},
  };
  for (const auto& press : presses) {
    QTest::keyClick(View(), press.key);
    EXPECT_EQ(SimulationTimer()->intervalAsDuration(), press.tick);
    EXPECT_TRUE(form->action(press.checked)->isChecked());
    EXPECT_TRUE(SimulationTimer()->isActive());
  }
  form->action(Command::SimulateQuickly)->trigger();
  EXPECT_EQ(SimulationTimer()->intervalAsDuration(), kSimulationInterval);
  SimulateButton()->click();
  EXPECT_FALSE(SimulationTimer()->isActive());
}

// The name of what the pointer rests on; the day sign at the mesh is the
// day's own.
TEST_F(PictureMenu, ThePointerNamesTheGlyphItRestsOn) {
  QTranslator english;
  ASSERT_TRUE(english.load(QStringLiteral(":/i18n/quoravel_en.qm")));
  QCoreApplication::installTranslator(&english);
  Accept(21, 12, 2012);
  const std::vector<PictureItem> items = PictureItemsOf(state, 984, 651);
  QPointF mesh;
  for (const PictureItem& item : items) {
    if (item.kind == PictureItemKind::DaySign && item.current) mesh = item.area.boundingRect().center();
  }
  EXPECT_EQ(View()->HintAt(mesh),
            "Ahau (Ajaw), day sign 20 of 20\nThe day shown: read here, where the gears mesh.");
  EXPECT_EQ(View()->HintAt(QPointF(57, 580)), "Baktun 13, drawn as the day sign Lamat");
  EXPECT_EQ(View()->HintAt(QPointF(10, 300)), "");
  // At twice the size the same glyph is twice as far from the corner.
  form->resize(1968, 1410);
  QApplication::processEvents();
  if (form->size() == QSize(1968, 1410)) {
    EXPECT_EQ(View()->HintAt(QPointF(57, 580) * 2 + QPointF(0, 27)),
              "Baktun 13, drawn as the day sign Lamat");
  }
  QCoreApplication::removeTranslator(&english);
}

TEST_F(PictureMenu, CopyDatePutsTheReadOutsOnTheClipboard) {
  Accept(21, 12, 2012);
  form->action(Command::CopyDate)->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            QStringLiteral("Tzolkin 4 Ahau\nHaab 3 Kankin\n") + ShortDateText(2012, 12, 21) +
                QStringLiteral("\n13 Baktun 0 Katun 0 Tun 0 Uinal 0 Kin\nHerr der Nacht G9\n"
                               "13.0.0.0.0 4 Ahau 3 Kankin G9\n"));
  EXPECT_TRUE(View()->actions().contains(form->action(Command::CopyDate))) << "not in the picture's menu";
}

// The copy key copies the date from the picture and from an entry field
// with nothing selected; a field's selection stays the field's to copy.
TEST_F(PictureMenu, TheCopyKeyCopiesTheDateUnlessAFieldHasASelection) {
  Accept(21, 12, 2012);
  for (QWidget* focus : {static_cast<QWidget*>(View()), static_cast<QWidget*>(DayEdit())}) {
    QGuiApplication::clipboard()->clear();
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    for (const char* part : {"4 Ahau", "3 Kankin", "13.0.0.0.0"}) {
      EXPECT_TRUE(copied.contains(QLatin1String(part))) << focus->objectName().toStdString() << ": " << part;
    }
  }
  YearEdit()->setFocus();
  YearEdit()->selectAll();
  QTest::keyClick(YearEdit(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "2012");
}

TEST_F(PictureMenu, SavePictureWritesThePictureShownThroughThePngWriter) {
  Accept(21, 12, 2012);
  QTemporaryDir folder;
  QString suggested;
  form->setSaveTargetAsker([&](QWidget*, const QString& name) {
    suggested = name;
    return folder.filePath(name);
  });
  form->action(Command::SavePicture)->trigger();
  ASSERT_TRUE(WaitForFileWrites());
  EXPECT_EQ(suggested, "quoravel-2012-12-21.png");
  QImage saved(folder.filePath(suggested));
  ASSERT_FALSE(saved.isNull());
  Scene reference;
  const QImage expected = reference.Render(state, 984, 651, View()->devicePixelRatioF());
  EXPECT_TRUE(saved.convertToFormat(QImage::Format_RGB32) == expected.convertToFormat(QImage::Format_RGB32));
  EXPECT_TRUE(Errors().isEmpty());

  // A file that cannot be written: one message, nothing else changes.
  form->setSaveTargetAsker([&](QWidget*, const QString&) { return folder.filePath("missing/x.png"); });
  form->action(Command::SavePicture)->trigger();
  ASSERT_TRUE(WaitForFileWrites());
  ASSERT_EQ(Errors().size(), 1);
  EXPECT_EQ(errors.first(), "Das Bild wurde nicht als „" + folder.filePath("missing/x.png") +
                                "“ gespeichert: den Ordner gibt es nicht");
  // Cancelled: nothing is written and nothing said.
  form->setSaveTargetAsker([](QWidget*, const QString&) { return QString(); });
  form->action(Command::SavePicture)->trigger();
  EXPECT_EQ(Errors().size(), 1);
}

// Save picture… opens its file as the command-line writer does: a pipe no
// program reads is refused at once instead of freezing the window, and a
// link another user planted in a sticky folder is not followed to root's file.
TEST_F(PictureMenu, SavePictureNeitherWaitsOnAPipeNorFollowsAPlantedLink) {
  QTemporaryDir folder;
  const QString fifo = folder.filePath("fifo");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  form->setSaveTargetAsker([&](QWidget*, const QString&) { return fifo; });
  form->action(Command::SavePicture)->trigger();
  ASSERT_TRUE(WaitForFileWrites());
  ASSERT_EQ(Errors().size(), 1);
  EXPECT_EQ(errors.first(), "Das Bild wurde nicht als „" + fifo + "“ gespeichert: kein Programm liest aus dieser Pipe");

  if (::geteuid() != 0) GTEST_SKIP() << "the planted link needs root and a second user";
  const testing::KernelSetting protection("/proc/sys/fs/protected_symlinks", "1");
  if (!protection.changed()) GTEST_SKIP() << "fs.protected_symlinks cannot be set here";
  QFile roots(folder.filePath("roots.txt"));
  ASSERT_TRUE(roots.open(QIODevice::WriteOnly));
  roots.write("root's own");
  roots.close();
  QTemporaryDir sticky(QDir::tempPath() + "/quoravel-sticky-XXXXXX");
  ASSERT_TRUE(sticky.isValid());
  ::chmod(QFile::encodeName(sticky.path()).constData(), 01777);
  ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
  const QString planted = sticky.filePath("planted");
  const int linked = std::system(("su nobody -s /bin/sh -c 'ln -s " + roots.fileName().toStdString() + " " +
                                  planted.toStdString() + "'").c_str());
  if (linked != 0) GTEST_SKIP() << "su could not plant the link as the user nobody";
  form->setSaveTargetAsker([&](QWidget*, const QString&) { return planted; });
  form->action(Command::SavePicture)->trigger();
  ASSERT_TRUE(WaitForFileWrites());
  ASSERT_EQ(Errors().size(), 2);
  EXPECT_EQ(errors.last(),
            "Das Bild wurde nicht als „" + planted + "“ gespeichert: dafür fehlt die Berechtigung");
  ASSERT_TRUE(roots.open(QIODevice::ReadOnly));
  EXPECT_EQ(roots.readAll(), "root's own");
}

using NoFonts = WindowTest;

// Run as window_no_fonts, with fontconfig given no fonts at all: the window
// says once that nothing draws its read-outs and goes on.
TEST_F(NoFonts, TheWindowSaysSoOnceAndGoesOn) {
  if (qEnvironmentVariableIsEmpty("QUORAVEL_EXPECT_NO_FONTS")) {
    GTEST_SKIP() << "runs as window_no_fonts, where no font is installed";
  }
  EXPECT_EQ(Errors(), QStringList{QStringLiteral(
                          "Keine installierte Schrift zeichnet die Ziffern und Buchstaben der "
                          "Anzeigen; installieren Sie eine, etwa DejaVu Sans")});
  const CivilDate before = Current();
  const int paints = Paints();
  StepForwardButton()->click();
  EXPECT_EQ(Errors().size(), 1);
  EXPECT_NE(Current(), before);
  EXPECT_GT(Paints(), paints);
}

TEST_F(PictureMenu, TheLegendShowsEveryDaySignAndMonthWithBothSpellings) {
  form->action(Command::Legend)->trigger();
  auto* legend = form->findChild<LegendWindow*>();
  ASSERT_NE(legend, nullptr);
  EXPECT_TRUE(legend->isVisible());
  QStringList texts;
  int pictures = 0;
  for (const QLabel* label : legend->findChildren<QLabel*>()) {
    texts << label->text();
    pictures += label->objectName() == "monthGlyph" && !label->pixmap().isNull();
  }
  EXPECT_EQ(pictures, 19) << "a bitmap for every month";
  for (const char* name : {"20  Ahau (Ajaw)", "1  Imix", "14  Kankin (K'ank'in)", "19  Uayeb (Wayeb)"}) {
    EXPECT_TRUE(texts.contains(QString::fromUtf8(name))) << name;
  }
  // Every day sign drawn with the program's glyph font.
  int glyphs = 0;
  for (const QLabel* label : legend->findChildren<QLabel*>()) glyphs += label->font().family() == "Vexlo04d";
  EXPECT_EQ(glyphs, 20);
  EXPECT_TRUE(texts.contains(QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText)));
  legend->close();
}

// On a small screen the legend's page scrolls and its Close button stays
// on the screen.
TEST_F(PictureMenu, TheLegendFitsSmallScreens) {
  form->action(Command::Legend)->trigger();
  auto* legend = form->findChild<LegendWindow*>();
  ASSERT_NE(legend, nullptr);
  QApplication::processEvents();
  for (const QRect room : {QRect(0, 0, 1024, 600), QRect(0, 0, 640, 480), QRect(100, 40, 640, 480)}) {
    legend->PlaceWithin(room);
    QApplication::processEvents();
    EXPECT_TRUE(room.contains(legend->frameGeometry())) << room.width() << "x" << room.height();
    const auto* close = legend->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
    ASSERT_NE(close, nullptr);
    const QRect button(close->mapToGlobal(QPoint(0, 0)), close->size());
    EXPECT_TRUE(close->isVisible() && room.contains(button)) << room.width() << "x" << room.height();
    EXPECT_TRUE(legend->rect().contains(QRect(close->mapTo(legend, QPoint(0, 0)), close->size())));
  }
  legend->close();
}

TEST_F(PictureMenu, FullScreenComesAndGoes) {
  form->action(Command::FullScreen)->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(form->isFullScreen());
  EXPECT_TRUE(form->action(Command::FullScreen)->isChecked());
  QTest::keyClick(form.get(), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(form->isFullScreen());
}

TEST_F(PictureMenu, AboutNamesTheVersionAndTheLicence) {
  QString text;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
        text = box->text();
        box->accept();
      }
    }
  });
  form->action(Command::About)->trigger();
  EXPECT_TRUE(text.contains(QStringLiteral(QUORAVEL_TEST_VERSION))) << text.toStdString();
  EXPECT_TRUE(text.contains("MIT")) << text.toStdString();
}

// A refused entry is worded in the window's language (German is the
// window's own), naming the field it lies in.
TEST_F(Failures, MessagesSpeakTheWindowsLanguage) {
  const struct {
    const char* translation;  // none for German
    QString notANumber, beyondTheYears;
  } languages[] = {
      {nullptr, QStringLiteral("„zwei“ im Feld Jahr ist keine ganze Zahl: Tag, Monat und Jahr nehmen ganze "
                               "Zahlen wie 21, 12 und 2012"),
       QStringLiteral("Das Jahr 12000 liegt nicht zwischen 1 und 9999; das Datum bleibt, wie es war")},
      {":/i18n/quoravel_en.qm",
       QStringLiteral("'zwei' in the Year field is not a whole number: the day, month and year take whole "
                      "numbers such as 21, 12 and 2012"),
       QStringLiteral("The year 12000 is not between 1 and 9999; the date stays as it was")},
      {":/i18n/quoravel_es.qm",
       QStringLiteral("'zwei' en el campo Año no es un número entero: el día, el mes y el año llevan "
                      "números enteros como 21, 12 y 2012"),
       QStringLiteral("El año 12000 no está entre 1 y 9999; la fecha queda como estaba")},
  };
  for (const auto& language : languages) {
    QTranslator translator;
    if (language.translation != nullptr) {
      ASSERT_TRUE(translator.load(QString::fromLatin1(language.translation)));
      QCoreApplication::installTranslator(&translator);
    }
    Type("1", "1", "zwei");
    ApplyDateButton()->click();
    Errors();  // one box at a time: the first is shown before the next failure
    Type("1", "1", "12000");
    ApplyDateButton()->click();
    const QStringList shown = Errors();
    errors.clear();
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(shown, (QStringList{language.notANumber, language.beyondTheYears}));
  }
}

TEST(ProgramArguments, ADateHelpVersionAndNothingOfQtsOwn) {
  const struct {
    std::vector<const char*> args;
    bool help, version;
    std::optional<CivilDate> date;
    std::string error;
  } cases[] = {
      {{}, false, false, std::nullopt, ""},
      {{"2012-12-21"}, false, false, CivilDate{2012, 12, 21}, ""},
      {{"0001-01-01"}, false, false, CivilDate{1, 1, 1}, ""},
      {{"--help", "bogus"}, true, false, std::nullopt, "'bogus' is not a date of the form YYYY-MM-DD"},
      {{"-v"}, false, true, std::nullopt, ""},
      {{"-reverse"}, false, false, std::nullopt, "unknown option '-reverse' (see quoravel --help)"},
      {{"-platform", "xcb"}, false, false, std::nullopt, "unknown option '-platform' (see quoravel --help)"},
      {{"2012-13-01"}, false, false, std::nullopt, "date '2012-13-01' does not exist in the Gregorian calendar"},
      {{"10000-01-01"}, false, false, std::nullopt,
       "date '10000-01-01' is outside 0001-01-01..9999-12-31, the years the window shows"},
      {{"-0005-01-01"}, false, false, std::nullopt,
       "date '-0005-01-01' is outside 0001-01-01..9999-12-31, the years the window shows"},
      {{"2012-1-1"}, false, false, std::nullopt, "date '2012-1-1' must be written YYYY-MM-DD"},
      {{"2012-12-21", "2012-12-22"}, false, false, CivilDate{2012, 12, 21}, "one date at most, not also '2012-12-22'"},
  };
  for (const auto& c : cases) {
    std::vector<const char*> argv = {"quoravel"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    const ProgramArguments read = ReadProgramArguments(static_cast<int>(argv.size()), argv.data());
    SCOPED_TRACE(c.args.empty() ? "(none)" : c.args.front());
    EXPECT_EQ(read.help, c.help);
    EXPECT_EQ(read.version, c.version);
    EXPECT_EQ(read.date, c.date);
    EXPECT_EQ(read.error, c.error);
  }
}

TEST(Translation, TheFirstOfTheUsersLanguagesTheWindowSpeaksElseEnglish) {
  const struct {
    QStringList languages;
    WindowLanguage spoken;
  } cases[] = {
      {{"de-DE", "de"}, WindowLanguage::German},  {{"de-AT"}, WindowLanguage::German},
      {{"en-US", "en"}, WindowLanguage::English}, {{"es-MX", "es"}, WindowLanguage::Spanish},
      {{"fr-FR", "fr", "es"}, WindowLanguage::Spanish}, {{"fr-FR", "fr"}, WindowLanguage::English},
      {{"C"}, WindowLanguage::English},           {{}, WindowLanguage::English},
  };
  for (const auto& c : cases) EXPECT_EQ(LanguageFor(c.languages), c.spoken) << c.languages.join(',').toStdString();
}

// Qt's own buttons speak the window's language too.
TEST(Translation, StandardButtonsSpeakTheWindowsLanguage) {
  const struct {
    WindowLanguage language;
    const char* close;
  } cases[] = {{WindowLanguage::Spanish, "Cerrar"}, {WindowLanguage::German, "Schlie\u00dfen"},
               {WindowLanguage::English, "Close"}};
  for (const auto& c : cases) {
    InstallTranslations(*qApp, c.language);
    QDialogButtonBox buttons(QDialogButtonBox::Close);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Close)->text().remove('&'), QString::fromUtf8(c.close));
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(t);
      delete t;
    }
  }
}

TEST(ErrorBox, IsTitledQuoravelWithTheMessageAndAStop) {
  QWidget parent;
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->accept();
      }
    }
  });
  ShowErrorBox(&parent, QStringLiteral("Invalid argument to date encode"));
  EXPECT_EQ(title, "Quoravel");
  // After the mark of the window's direction (ShownLine).
  EXPECT_EQ(text, ShownLine("Invalid argument to date encode."));
  EXPECT_EQ(icon, QMessageBox::Critical);
}

// The machine's clock may lie anywhere: the window starts on the nearest
// day of 0001-01-01..9999-12-31 and draws a proper picture of it.
TEST(FirstActivation, AClockOutsideTheCalendarGivesTheNearestEnd) {
  const struct {
    double serial;
    CivilDate date;
  } clocks[] = {{kLastSerial + 4e6, {9999, 12, 31}}, {kFirstSerial - 500, {1, 1, 1}}};
  for (const auto& c : clocks) {
    CalendarState state;
    Scene scene;
    MainWindow form(state, scene);
    QStringList errors;
    form.setErrorReporter([&](QWidget*, const QString& m) { errors << m; });
    form.setToday([&] { return c.serial; });
    form.show();
    QApplication::processEvents();
    EXPECT_EQ((CivilDate{state.CurYear, state.CurMonth, state.CurDay}), c.date);
    EXPECT_EQ(state.GearAngle, GearAngleOf(state.TzolkinNumber, state.TzolkinSign));
    EXPECT_GE(ViewOf(form)->paintCount(), 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  }
}

}  // namespace
}  // namespace quoravel
