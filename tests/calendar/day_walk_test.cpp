// The day walk, stepped over the whole range, against a conversion from
// scratch of every day.
#include "calendar/day_walk.h"

#include <gtest/gtest.h>

namespace quoravel {
namespace {

TEST(DayWalk, EveryStepGivesTheDayConvertedFromScratch) {
  DayFields walked = DayFieldsOf(kFirstSerial);
  EXPECT_EQ(walked.date, (CivilDate{1, 1, 1}));
  EXPECT_EQ(walked.julianDayNumber, 1721426);
  long failures = 0;
  for (double serial = kFirstSerial + 1; serial <= kLastSerial && failures < 10; serial += 1) {
    StepOneDay(walked);
    const DayFields converted = DayFieldsOf(serial);
    if (walked != converted) {
      ++failures;
      ADD_FAILURE() << "the walk differs on serial " << serial;
      walked = converted;
    }
  }
  EXPECT_EQ(walked.date, (CivilDate{9999, 12, 31}));
  EXPECT_EQ(walked.serial, 2958465);
}

}  // namespace
}  // namespace quoravel
