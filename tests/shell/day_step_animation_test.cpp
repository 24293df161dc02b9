// The day step's state machine, driven picture by picture by a manual
// clock: what it shows and when, what waits for it, and how a close ends it.
#include "shell/day_step_animation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <string>
#include <vector>

#include "calendar/date_serial.h"
#include "tests/shell/manual_clock.h"

namespace quoravel {
namespace {

CalendarState StateOn(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
  CalendarState state;
  state.JulianOffset = ComputeJulianOffset();
  SetCalendarDate(state, year, month, day);
  return state;
}

class Animation : public ::testing::Test {
 protected:
  // Each hook logs its event tagged with the current picture, `run` calls its hook at once, and
  // the refresh rate is fixed at 60. Ownership of the ManualClock moves into the animation, and
  // `clock` keeps a raw pointer to it so the tests can drive it picture by picture.
  Animation() {
    auto manual = std::make_unique<ManualClock>();
    clock = manual.get();
    animation = std::make_unique<DayStepAnimation>(
        state,
        DayStepAnimation::Hooks{
            .prepare = [this] { log.push_back("prepare " + Picture()); },
            .show = [this](bool newDay) { log.push_back((newDay ? "new day " : "show ") + Picture()); },
            .started = [this] { log.push_back("started"); },
            .ended = [this] { log.push_back("ended"); },
            .refreshRate = [] { return 60.0; },
            .run = [](const std::function<void()>& hook) { hook(); }},
        std::move(manual));
  }

  // The picture the record holds: its day and how far the gears have turned.
  std::string Picture() const {
    // Gives the sub-steps turned so far as round((SavedGearAngle - GearAngle) / kSubStepTurn). For
    // example, a gap of three sub-step turns on day 20 reads "20/3", and a finished step with
    // equal angles reads "21/0".
    return std::to_string(state.CurDay) + "/" + std::to_string(static_cast<int>(std::lround(
                                                    (state.SavedGearAngle - state.GearAngle) / (kSubStepTurn))));
  }
  // Every picture's turn, until none waits.
  int RunPictures() {
    // Counts the calls to Advance that return true, one for each picture that still waited for its
    // turn.
    int turns = 0;
    while (clock->Advance()) ++turns;
    return turns;
  }
  // What a step queued after its end.
  static void RunQueued() { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); }

  // The fixture starts on 2012-12-20, so a forward step ends on day 21, as the expected log shows.
  CalendarState state = StateOn(2012, 12, 20);
  ManualClock* clock = nullptr;
  std::unique_ptr<DayStepAnimation> animation;
  std::vector<std::string> log;
};

// Start already shows picture 1, so the eight clock turns cover pictures 2 to 8 and the new day.
// Each picture is prepared before it is shown, and only the last one is shown with newDay true.
TEST_F(Animation, ShowsEightTurnedPicturesThenTheNewDayAndIsIdleAgain) {
  ASSERT_TRUE(animation->Start(StepDirection::Forward));
  EXPECT_TRUE(animation->Turning());
  EXPECT_EQ(animation->Picture(), 2) << "the first picture is shown at once, the second waits for its turn";
  EXPECT_EQ(RunPictures(), 8);
  EXPECT_EQ(animation->phase(), DayStepAnimation::Phase::Idle);
  EXPECT_EQ(animation->Picture(), 0);
  const std::vector<std::string> expected = {
      "started",    "prepare 20/1", "show 20/1", "prepare 20/2", "show 20/2", "prepare 20/3", "show 20/3",
      "prepare 20/4", "show 20/4",  "prepare 20/5", "show 20/5", "prepare 20/6", "show 20/6", "prepare 20/7",
      "show 20/7",  "prepare 20/8", "show 20/8", "prepare 21/0", "new day 21/0", "ended"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(state.GearAngle, state.SavedGearAngle);
}

// 9999-12-31 is the last day that can be reached, so Start refuses the step before any hook runs.
TEST_F(Animation, AStepBeyondTheLastDayIsRefusedAndChangesNothing) {
  state = StateOn(9999, 12, 31);
  const CalendarState before = state;
  EXPECT_FALSE(animation->Start(StepDirection::Forward));
  EXPECT_EQ(animation->phase(), DayStepAnimation::Phase::Idle);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(state.GearAngle, before.GearAngle);
  EXPECT_FALSE(animation->Defer(DayStepAnimation::Requester::User, [] {})) << "nothing turns, so nothing waits";
}

// While a step turns one request waits: the last a user made, or a tick
// when no user asked for anything; it runs once, after the step.
TEST_F(Animation, OneRequestWaitsAndAUsersGoesBeforeATick) {
  using R = DayStepAnimation::Requester;
  // Each case lists requests in the order they are made and the one name expected to run. The last
  // user request wins, and a tick runs only when no user asked.
  const struct {
    std::vector<std::pair<R, std::string>> requests;
    std::string runs;
  } cases[] = {
      {{{R::Tick, "tick"}}, "tick"},
      {{{R::User, "first"}, {R::User, "last"}}, "last"},
      {{{R::User, "click"}, {R::Tick, "tick"}}, "click"},
      {{{R::Tick, "tick"}, {R::User, "click"}, {R::Tick, "tick"}}, "click"},
  };
  // Each case's step moves the same state on by one day, so the next case starts from a later
  // date.
  for (const auto& c : cases) {
    std::vector<std::string> ran;
    ASSERT_TRUE(animation->Start(StepDirection::Forward));
    for (const auto& [from, name] : c.requests) {
      EXPECT_TRUE(animation->Defer(from, [&ran, name = name] { ran.push_back(name); }));
    }
    EXPECT_EQ(animation->UserRequestWaits(), c.runs != "tick");
    // Delivering the posted calls here shows that nothing deferred was posted while the step was
    // still turning.
    RunQueued();
    EXPECT_TRUE(ran.empty()) << "ran while the step turned";
    RunPictures();
    // The waiting request runs only once the calls posted at the step's end are delivered.
    RunQueued();
    EXPECT_EQ(ran, std::vector<std::string>{c.runs});
  }
}

TEST_F(Animation, ACloseEndsTheStepAndDropsWhatWaits) {
  bool ran = false;
  ASSERT_TRUE(animation->Start(StepDirection::Back));
  clock->Advance();
  animation->Defer(DayStepAnimation::Requester::User, [&] { ran = true; });
  const std::size_t shown = log.size();
  // Closing after one picture leaves nothing for the clock to run, drops the deferred request,
  // adds no log lines, and refuses any later Start.
  animation->Close();
  EXPECT_EQ(animation->phase(), DayStepAnimation::Phase::Closed);
  EXPECT_FALSE(clock->Advance()) << "a picture still waited for its turn";
  RunQueued();
  EXPECT_FALSE(ran);
  EXPECT_EQ(log.size(), shown);
  EXPECT_FALSE(animation->Start(StepDirection::Forward)) << "a closed window starts no step";
}

}  // namespace
}  // namespace quoravel
