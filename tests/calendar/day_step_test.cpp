#include "calendar/day_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <tuple>
#include <vector>

#include "calendar/entry_conversion.h"

namespace quoravel {
namespace {

CalendarState StateOn(CivilDate date) {
  CalendarState s;
  SetCalendarDate(s, date.year, date.month, date.day);
  return s;
}

CivilDate DateOf(const CalendarState& s) { return {s.CurYear, s.CurMonth, s.CurDay}; }

TEST(DayStep, MovesOneDayAndTurnsTheRingOneTooth) {
  const struct {
    CivilDate from;
    StepDirection direction;
    CivilDate to;
  } cases[] = {
      {{2023, 12, 31}, StepDirection::Forward, {2024, 1, 1}},
      {{2024, 1, 1}, StepDirection::Back, {2023, 12, 31}},
      {{2000, 3, 1}, StepDirection::Back, {2000, 2, 29}},
      {{1900, 3, 1}, StepDirection::Back, {1900, 2, 28}},
      {{2024, 2, 28}, StepDirection::Forward, {2024, 2, 29}},
      {{1, 1, 2}, StepDirection::Back, {1, 1, 1}},
      {{9999, 12, 30}, StepDirection::Forward, {9999, 12, 31}},
      {{2013, 2, 19}, StepDirection::Forward, {2013, 2, 20}},  // 12 Ahau to 13 Imix
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from.year * 10000 + c.from.month * 100 + c.from.day);
    CalendarState s = StateOn(c.from);
    const CalendarState start = s;
    const double tooth = static_cast<int>(c.direction) * std::numbers::pi / 10.0;
    std::vector<int> drawn;
    ASSERT_TRUE(DayStep(s, c.direction, [&](int k) {
      drawn.push_back(k);
      // While the gears turn, everything but GearAngle still describes the start.
      EXPECT_EQ(DateOf(s), c.from);
      EXPECT_EQ(s.JulianDate, start.JulianDate);
      EXPECT_EQ(s.SavedGearAngle, start.GearAngle);
      EXPECT_NEAR(s.GearAngle, start.GearAngle + k * tooth / 8.0, 1e-12);
    }));
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(DateOf(s), c.to);
    EXPECT_NEAR(s.GearAngle, start.GearAngle + tooth, 1e-12);
    EXPECT_EQ(s.SavedGearAngle, s.GearAngle);
    const CalendarState fresh = StateOn(c.to);
    EXPECT_EQ(s.JulianDate, fresh.JulianDate);
    EXPECT_EQ(s.TzolkinNumber, fresh.TzolkinNumber);
    EXPECT_EQ(s.TzolkinSign, fresh.TzolkinSign);
    EXPECT_EQ(s.HaabDay, fresh.HaabDay);
    EXPECT_EQ(s.HaabMonth, fresh.HaabMonth);
    // The turned angle draws the ring as the new day's own angle does: they
    // differ by whole turns of the ring and the 13-tooth gear (26 pi).
    const double turns = (s.GearAngle - fresh.GearAngle) / (26 * std::numbers::pi);
    EXPECT_NEAR(turns, std::nearbyint(turns), 1e-12);
  }
}

TEST(DayStep, StepsPastEitherEndAreRefusedWithoutDrawing) {
  const struct {
    CivilDate date;
    StepDirection direction;
  } ends[] = {{{1, 1, 1}, StepDirection::Back}, {{9999, 12, 31}, StepDirection::Forward}};
  for (const auto& end : ends) {
    CalendarState s = StateOn(end.date);
    s.GearAngle -= 7.0;  // an angle left by earlier steps stays too
    const CalendarState before = s;
    EXPECT_FALSE(DayStepAllowed(s, end.direction));
    EXPECT_FALSE(DayStep(s, end.direction, [](int) { ADD_FAILURE() << "drew a refused step"; }));
    EXPECT_EQ(DateOf(s), end.date);
    EXPECT_EQ(s.GearAngle, before.GearAngle);
    EXPECT_EQ(s.SavedGearAngle, before.SavedGearAngle);
  }
}

// A picture in the middle of a step, however it is asked for, is the one the
// step itself draws.
TEST(DayStep, SubStepPicturesEqualThoseOfTheWholeStep) {
  for (StepDirection direction : {StepDirection::Forward, StepDirection::Back}) {
    CalendarState stepping = StateOn({2012, 12, 21});
    stepping.GearAngle -= 1000 * std::numbers::pi;  // far from zero, where rounding shows
    const CalendarState start = stepping;
    DayStep(stepping, direction, [&](int k) {
      CalendarState alone = start;
      TurnToSubStep(alone, direction, k);
      EXPECT_EQ(alone.GearAngle, stepping.GearAngle) << k;
      EXPECT_EQ(alone.SavedGearAngle, stepping.SavedGearAngle) << k;
      EXPECT_EQ(DateOf(alone), DateOf(start));
    });
  }
}

TEST(DayStep, AWholeTurnOfTwentyStepsAddsNoDrift) {
  CalendarState s = StateOn({2013, 2, 19});
  const double start = s.GearAngle;
  for (int i = 0; i < 20; ++i) DayStep(s, StepDirection::Forward, [](int) {});
  EXPECT_NEAR(s.GearAngle, start - 2 * std::numbers::pi, 1e-12);
  EXPECT_EQ(DateOf(s), (CivilDate{2013, 3, 11}));
}

TEST(AcceptTypedDate, ClampsShowsAndCommits) {
  const struct {
    const char *day, *month, *year;
    CivilDate date;
  } cases[] = {
      {"31", "2", "2000", {2000, 2, 29}}, {"0", "13", "0", {1, 12, 1}},
      {"-1", "1", "2023", {2023, 1, 31}}, {"  7", "$A", "0x7E3", {2019, 10, 7}},
      {"1", "1", "65536", {1, 1, 1}},     {"1", "1", "-63536", {2000, 1, 1}},
  };
  for (const auto& c : cases) {
    CalendarState s = StateOn({2012, 12, 21});
    s.GearAngle -= 5.0;
    CivilDate shown;
    AcceptTypedDate(s, c.day, c.month, c.year, [&](const CivilDate& d) { shown = d; });
    EXPECT_EQ(shown, c.date) << c.day << "/" << c.month << "/" << c.year;
    EXPECT_EQ(DateOf(s), c.date);
    EXPECT_EQ(s.GearAngle, GearAngleOf(s.TzolkinNumber, s.TzolkinSign));
    EXPECT_EQ(s.SavedGearAngle, s.GearAngle);
  }
}

TEST(AcceptTypedDate, TheFirstEntryThatIsNoNumberStopsEverything) {
  const struct {
    const char *day, *month, *year, *message;
    EntryField field;
  } cases[] = {
      {"abc", "x", "y", "'abc' is not a valid integer value", EntryField::Day},
      {"5", "1.5", "y", "'1.5' is not a valid integer value", EntryField::Month},
      {"5", "6", "", "'' is not a valid integer value", EntryField::Year},
  };
  for (const auto& c : cases) {
    CalendarState s = StateOn({2012, 12, 21});
    const CalendarState before = s;
    try {
      AcceptTypedDate(s, c.day, c.month, c.year, [](const CivilDate&) { ADD_FAILURE(); });
      ADD_FAILURE() << "accepted " << c.message;
    } catch (const EntryError& e) {
      EXPECT_STREQ(e.what(), c.message);
      EXPECT_EQ(e.problem(), EntryProblem::NotAWholeNumber);
      EXPECT_EQ(e.field(), c.field) << c.message;
    }
    EXPECT_EQ(DateOf(s), DateOf(before));
    EXPECT_EQ(s.JulianDate, before.JulianDate);
  }
}

TEST(AcceptTypedDate, AYearBeyond9999IsShownClampedThenRefused) {
  CalendarState s = StateOn({2012, 12, 21});
  const CalendarState before = s;
  CivilDate shown;
  try {
    AcceptTypedDate(s, "31", "2", "10000", [&](const CivilDate& d) { shown = d; });
    ADD_FAILURE() << "accepted the year 10000";
  } catch (const EntryError& e) {
    EXPECT_STREQ(e.what(), "Invalid argument to date encode");
    EXPECT_EQ(e.problem(), EntryProblem::YearBeyondRange);
    EXPECT_EQ(e.field(), EntryField::Year);
    EXPECT_EQ(e.echoed(), "10000");
  }
  EXPECT_EQ(shown, (CivilDate{10000, 2, 29}));
  EXPECT_EQ(DateOf(s), DateOf(before));
  EXPECT_EQ(s.GearAngle, before.GearAngle);
  EXPECT_EQ(s.TzolkinNumber, before.TzolkinNumber);
}

// The pictures a step or a jump shows along its way: a step's eight turned
// pictures and its new day; a jump's days spread over the way, the last the
// day it lands on, each with the gears as for an accepted date.
TEST(StepPictures, AStepShowsItsTurnAndAJumpItsWay) {
  const CalendarState start = StateOn({2012, 12, 21});  // 4 Ahau 3 Kankin
  const std::vector<CalendarState> step = StepPictures(start, StepDirection::Forward, 2);
  ASSERT_EQ(step.size(), 2u * (kSubSteps + 1));
  EXPECT_EQ(DateOf(step[kSubSteps - 1]), (CivilDate{2012, 12, 21})) << "turned, still the day it started on";
  EXPECT_EQ(DateOf(step[kSubSteps]), (CivilDate{2012, 12, 22}));
  EXPECT_EQ(DateOf(step.back()), (CivilDate{2012, 12, 23}));
  EXPECT_EQ(StepPictures(StateOn({9999, 12, 30}), StepDirection::Forward, 3).size(), kSubSteps + 1u)
      << "the steps end at the last day";

  const struct {
    std::int64_t days;
    int frames;
    CivilDate lands;
    std::size_t pictures;
  } jumps[] = {
      {260, 24, {2013, 9, 7}, 24},      // a Tzolk'in later: 4 Ahau again
      {-13, 24, {2012, 12, 8}, 13},     // fewer days than frames: one a day
      {18980, 24, {2064, 12, 8}, 24},   // one Calendar Round: 4 Ahau 3 Kankin again
      {7200, 1, {2032, 9, 7}, 1},
  };
  for (const auto& jump : jumps) {
    SCOPED_TRACE(jump.days);
    const std::vector<CalendarState> way = JumpPictures(start, jump.days, jump.frames);
    ASSERT_EQ(way.size(), jump.pictures);
    EXPECT_EQ(DateOf(way.back()), jump.lands);
    double previous = EncodeDate(2012, 12, 21);
    for (const CalendarState& picture : way) {
      const double serial = EncodeDate(picture.CurYear, picture.CurMonth, picture.CurDay);
      EXPECT_TRUE(jump.days > 0 ? serial > previous : serial < previous) << "the way runs one way";
      previous = serial;
      EXPECT_EQ(picture.GearAngle, GearAngleOf(picture.TzolkinNumber, picture.TzolkinSign));
      EXPECT_EQ(picture.SavedGearAngle, picture.GearAngle);
    }
  }
  const CalendarState round = JumpPictures(start, 18980, 24).back();
  EXPECT_EQ(std::tie(round.TzolkinNumber, round.TzolkinSign, round.HaabDay, round.HaabMonth),
            std::tie(start.TzolkinNumber, start.TzolkinSign, start.HaabDay, start.HaabMonth));
  EXPECT_TRUE(JumpPictures(StateOn({9999, 12, 1}), 365, 24).empty()) << "beyond the last day";
  EXPECT_TRUE(JumpPictures(StateOn({1, 1, 10}), -13, 24).empty()) << "before the first day";
}

}  // namespace
}  // namespace quoravel
