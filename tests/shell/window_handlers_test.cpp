#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "calendar/date_serial.h"
#include "tests/shell/window_fixture.h"

namespace quoravel {
namespace {

using DayStep = WindowTest;
using DateEntry = WindowTest;
using Simulation = WindowTest;

TEST_F(DayStep, MovesOneDayAcrossMonthYearAndLeapDayBoundaries) {
  const struct {
    CivilDate from;
    bool forward;
    CivilDate to;
  } cases[] = {
      {{2023, 12, 31}, true, {2024, 1, 1}},  {{2024, 1, 1}, false, {2023, 12, 31}},
      {{2000, 3, 1}, false, {2000, 2, 29}},  {{2024, 2, 28}, true, {2024, 2, 29}},
      {{2023, 2, 28}, true, {2023, 3, 1}},   {{1900, 3, 1}, false, {1900, 2, 28}},
      {{2023, 4, 30}, true, {2023, 5, 1}},   {{1, 1, 2}, false, {1, 1, 1}},
      {{9999, 12, 30}, true, {9999, 12, 31}},
  };
  for (const auto& c : cases) {
    Accept(c.from.day, c.from.month, c.from.year);
    const double before = state.GearAngle;
    (c.forward ? form->btagplus : form->btagminus)->click();
    EXPECT_EQ(Current(), c.to) << c.from.year << "-" << c.from.month << "-" << c.from.day;
    EXPECT_EQ(Fields(), (QStringList{QString::number(c.to.day), QString::number(c.to.month),
                                     QString::number(c.to.year)}));
    EXPECT_NEAR(state.GearAngle - before, c.forward ? -kPi / 10 : kPi / 10, 1e-12);
    EXPECT_EQ(state.SavedGearAngle, state.GearAngle);
    CalendarState fresh;
    SetCalendarDate(fresh, c.to.year, c.to.month, c.to.day);
    EXPECT_EQ(state.TzolkinNumber, fresh.TzolkinNumber);
    EXPECT_EQ(state.HaabMonth, fresh.HaabMonth);
    EXPECT_TRUE(form->Timer2->isActive());
  }
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(DayStep, StepsPastEitherEndOfTheCalendarAreRefusedWithoutDrawing) {
  const struct {
    CivilDate date;
    QPushButton* TForm1::*button;
  } ends[] = {{{1, 1, 1}, &TForm1::btagminus}, {{9999, 12, 31}, &TForm1::btagplus}};
  for (const auto& end : ends) {
    Accept(end.date.day, end.date.month, end.date.year);
    const CalendarState before = state;
    const qint64 frame = form->PaintBox1->frame().cacheKey();
    ((*form).*end.button)->click();
    EXPECT_EQ(Current(), end.date);
    EXPECT_EQ(state.GearAngle, before.GearAngle);
    EXPECT_EQ(form->PaintBox1->frame().cacheKey(), frame) << "a refused step drew";
    EXPECT_TRUE(form->Timer2->isActive());
  }
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(DayStep, TwentyStepsForwardTurnTheRingOnceAndKeepTheAngleUnreduced) {
  Accept(19, 2, 2013);  // 12 Ahau: the next day wraps GearAngleOf back to 0
  const double start = state.GearAngle;
  for (int i = 0; i < 20; ++i) form->btagplus->click();
  EXPECT_NEAR(state.GearAngle, start - 2 * kPi, 1e-11);
  EXPECT_EQ(Current(), (CivilDate{2013, 3, 11}));
}

TEST_F(DateEntry, TypedDatesAreClampedAndShownAsClamped) {
  const struct {
    const char *day, *month, *year;
    CivilDate shown;
  } cases[] = {
      {"31", "2", "2000", {2000, 2, 29}}, {"31", "4", "2023", {2023, 4, 30}},
      {"0", "13", "0", {1, 12, 1}},       {"-1", "1", "2023", {2023, 1, 31}},
      {"  7", "$A", "0x7E3", {2019, 10, 7}}, {"1", "1", "65536", {1, 1, 1}},
  };
  for (const auto& c : cases) {
    Type(c.day, c.month, c.year);
    form->bdatum->click();
    EXPECT_EQ(Current(), c.shown) << c.day << "/" << c.month << "/" << c.year;
    EXPECT_EQ(Fields(), (QStringList{QString::number(c.shown.day), QString::number(c.shown.month),
                                     QString::number(c.shown.year)}));
    EXPECT_EQ(state.GearAngle, GearAngleOf(state.TzolkinNumber, state.TzolkinSign));
    EXPECT_EQ(state.SavedGearAngle, state.GearAngle);
  }
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(DateEntry, AnEntryThatIsNoWholeNumberChangesNothing) {
  const struct {
    const char *day, *month, *year, *message;
  } cases[] = {
      {"abc", "1", "2023", "'abc' is not a valid integer value"},
      {"5", "1.5", "2023", "'1.5' is not a valid integer value"},
      {"5", "6", "", "'' is not a valid integer value"},
      {"5", "6", "2023x", "'2023x' is not a valid integer value"},
  };
  for (const auto& c : cases) {
    Accept(21, 12, 2012);
    const CalendarState before = state;
    Type(c.day, c.month, c.year);
    form->bdatum->click();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.takeFirst().toStdString(), c.message);
    EXPECT_EQ(Current(), (CivilDate{2012, 12, 21}));
    EXPECT_EQ(state.JulianDate, before.JulianDate);
    EXPECT_EQ(state.GearAngle, before.GearAngle);
    EXPECT_EQ(Fields(), (QStringList{c.day, c.month, c.year})) << "the fields were rewritten";
  }
}

TEST_F(DateEntry, AYearBeyond9999ShowsTheClampedFieldsButKeepsTheLastValidDate) {
  Accept(21, 12, 2012);
  const CalendarState before = state;
  Type("31", "2", "10000");
  form->bdatum->click();
  ASSERT_EQ(errors.size(), 1);
  EXPECT_EQ(errors.first().toStdString(), "Invalid argument to date encode");
  EXPECT_EQ(Fields(), (QStringList{"29", "2", "10000"}));
  EXPECT_EQ(Current(), (CivilDate{2012, 12, 21}));
  EXPECT_EQ(state.GearAngle, before.GearAngle);
  // The refresh and the next step still work from the last valid date.
  form->Timer2Timer();
  form->btagplus->click();
  EXPECT_EQ(Current(), (CivilDate{2012, 12, 22}));
  EXPECT_EQ(errors.size(), 1);
}

TEST_F(Simulation, SwitchTogglesTheTimerAndShowsTheOppositeAction) {
  form->bsimula->click();
  EXPECT_TRUE(form->Timer1->isActive());
  EXPECT_EQ(form->bsimula->text(), "Stop");
  form->bsimula->click();
  EXPECT_FALSE(form->Timer1->isActive());
  EXPECT_EQ(form->bsimula->text(), "Simulation");
}

TEST_F(Simulation, EachTickStepsOneDayForward) {
  Accept(30, 12, 2012);
  form->bsimula->click();
  form->Timer1Timer();
  form->Timer1Timer();
  form->bsimula->click();
  EXPECT_EQ(Current(), (CivilDate{2013, 1, 1}));
  EXPECT_EQ(Fields(), (QStringList{"1", "1", "2013"}));
}

TEST_F(Simulation, TheTimerReallyDrivesTheSteps) {
  Accept(1, 1, 2020);
  form->bsimula->click();
  QElapsedTimer clock;
  clock.start();
  while (Current() == CivilDate{2020, 1, 1} && clock.elapsed() < 5000) QApplication::processEvents();
  form->bsimula->click();
  EXPECT_NE(Current(), (CivilDate{2020, 1, 1}));
}

TEST_F(Simulation, RefreshRedrawsOnlyWhileTheSimulationIsStopped) {
  qint64 frame = form->PaintBox1->frame().cacheKey();
  form->Timer2Timer();
  EXPECT_NE(form->PaintBox1->frame().cacheKey(), frame);
  form->bsimula->click();
  frame = form->PaintBox1->frame().cacheKey();
  form->Timer2Timer();
  EXPECT_EQ(form->PaintBox1->frame().cacheKey(), frame);
  form->bsimula->click();
}

TEST_F(DateEntry, AcceptingWhileTheSimulationRunsContinuesFromTheTypedDate) {
  form->bsimula->click();
  Accept(1, 6, 1500);
  form->Timer1Timer();
  form->bsimula->click();
  EXPECT_EQ(Current(), (CivilDate{1500, 6, 2}));
}

}  // namespace
}  // namespace quoravel
