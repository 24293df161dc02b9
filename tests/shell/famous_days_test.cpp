// The famous days agree with the engine: each inscribed date, Long Count
// and Calendar Round together, reads as the Gregorian date the menu shows,
// by the window's correlation; and the creation is 4 Ahau 8 Cumku on
// 11 August 3114 BC, day zero of the count.
#include "shell/famous_days.h"

#include <gtest/gtest.h>

#include <QMenu>

#include "calendar/civil_date.h"
#include "calendar/correlation.h"
#include "calendar/day_reading.h"
#include "calendar/maya_date.h"
#include "tests/shell/window_fixture.h"

namespace quoravel {
namespace {

TEST(FamousDays, EachInscribedDateIsTheDayTheMenuShows) {
  Reckoning reckoning;
  reckoning.correlation = kGmtCorrelation;
  ASSERT_GE(FamousDays().size(), 10u);
  for (const FamousDay& day : FamousDays()) {
    SCOPED_TRACE(day.inscribed);
    const DayReading reading = ReadDay(day.inscribed, reckoning);
    ASSERT_EQ(reading.problem, DayProblem::None) << "the Calendar Round is not the Long Count's";
    EXPECT_EQ(DateOfJulianDayNumber(reading.julianDayNumber, CivilCalendar::Gregorian), day.date);
    EXPECT_GE(day.date.year, 1) << "the window shows it";
    EXPECT_FALSE(QString::fromUtf8(day.caption).isEmpty());
  }
  const FamousDay& creation = CreationDay();
  const MayaDate maya =
      MayaDateOf(MayaDayCount(JulianDayNumberOf(creation.date, CivilCalendar::Gregorian), kGmtCorrelation));
  EXPECT_EQ(maya.dayCount, 0);
  EXPECT_EQ(maya.tzolkin, (Tzolkin{4, 19}));
  EXPECT_EQ(maya.haab, (Haab{8, 17}));
  EXPECT_TRUE(CreationRefusal().contains(QStringLiteral("3114")));
}

using FamousDaysMenu = WindowTest;

TEST_F(FamousDaysMenu, ShowsAChosenDayAndSaysWhyTheCreationCannotBeShown) {
  Accept(21, 12, 2012);
  auto* menu = form->findChild<QMenu*>(QStringLiteral("famousDaysMenu"));
  ASSERT_NE(menu, nullptr);
  QList<QAction*> rows;
  for (QAction* row : menu->actions()) {
    if (!row->isSeparator()) rows << row;
  }
  ASSERT_EQ(rows.size(), static_cast<qsizetype>(FamousDays().size()) + 1);
  rows[5]->trigger();  // the death of Pakal
  EXPECT_EQ(Current(), FamousDays()[5].date);
  EXPECT_EQ(state.TzolkinNumber, 6);
  rows.back()->trigger();
  EXPECT_EQ(Current(), FamousDays()[5].date) << "the creation is not shown";
  auto* note = PartOf<QLabel>(*form, "pictureNote");
  EXPECT_TRUE(note->isVisible());
  EXPECT_TRUE(note->text().contains(QStringLiteral("3114")));
  EXPECT_TRUE(Errors().isEmpty());
}

}  // namespace
}  // namespace quoravel
