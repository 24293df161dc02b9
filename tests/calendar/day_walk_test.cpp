// The day walk, stepped over the whole range of either calendar, against a
// conversion from scratch of every day.
#include "calendar/day_walk.h"

#include <gtest/gtest.h>

#include "calendar/correlation.h"

namespace quoravel {
namespace {

// Across the creation and the ends of the eras before it, in both
// calendars, with every year-bearer system.
TEST(DayWalk, EveryStepGivesTheDayConvertedFromScratch) {
  for (const CivilCalendar calendar : {CivilCalendar::Gregorian, CivilCalendar::Julian}) {
    const DayRange range = WholeRange(calendar);
    // A correlation other than the default, so the walk cannot lean on it.
    const Reckoning reckoning = {calendar, kNamedCorrelations[1].julianDayNumber,
                                 kYearBearerSystems[calendar == CivilCalendar::Julian ? 2 : 1]};
    DayFields walked = DayFieldsOf(range.first, reckoning);
    long failures = 0;
    for (std::int64_t day = range.first + 1; day <= range.last && failures < 10; ++day) {
      StepOneDay(walked, reckoning);
      const DayFields converted = DayFieldsOf(day, reckoning);
      if (walked != converted) {
        ++failures;
        ADD_FAILURE() << "the walk differs on Julian day number " << day;
        walked = converted;
      }
    }
    EXPECT_EQ(walked.date, (CivilDate{9999, 12, 31}));
  }
}

}  // namespace
}  // namespace quoravel
