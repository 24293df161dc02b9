#include "shell/frame_clock.h"
#include "shell/step_timing.h"
#include "tests/shell/manual_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace quoravel {
namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

// A picture's turn: how late the clock calls, how long the drawing takes.
struct Turn {
  nanoseconds late, drawing;
};

// Presents the pictures of one step and returns when each reached the screen.
std::vector<FrameClock::TimePoint> RunStep(SubStepPacer& pacer, ManualClock& clock, nanoseconds hold,
                                           const std::vector<Turn>& turns) {
  pacer.BeginStep(hold);
  std::vector<FrameClock::TimePoint> shown;
  for (const Turn& turn : turns) {
    pacer.Present([&clock, turn] { clock.now += turn.drawing; }, [&] { shown.push_back(clock.now); });
    clock.Advance(turn.late);
  }
  EXPECT_FALSE(clock.Advance());
  return shown;
}

// The clock calls 1.3 ms late and a drawing takes 1.4 ms, every time, as on
// a steady machine: once the pacer has seen a call come late, each picture
// is on screen exactly one hold after the one before, in this step and the
// next.
TEST(SubStepPacer, PicturesArriveOneHoldApartWhenTheClockAndTheDrawingAreSteady) {
  const nanoseconds hold = std::chrono::microseconds(16667);
  const Turn steady{std::chrono::microseconds(1300), std::chrono::microseconds(1400)};
  auto owned = std::make_unique<ManualClock>();
  ManualClock& clock = *owned;
  SubStepPacer pacer(std::move(owned));
  const FrameClock::TimePoint begun = clock.now;
  std::vector<FrameClock::TimePoint> shown = RunStep(pacer, clock, hold, std::vector<Turn>(9, steady));
  EXPECT_EQ(shown[0] - begun, steady.drawing) << "the first picture waited";
  EXPECT_EQ(shown[1] - shown[0], hold + steady.late) << "no call had been timed yet";
  for (std::size_t k = 2; k < shown.size(); ++k) EXPECT_EQ(shown[k] - shown[k - 1], hold) << "picture " << k;
  shown = RunStep(pacer, clock, hold, std::vector<Turn>(9, steady));
  for (std::size_t k = 1; k < shown.size(); ++k) EXPECT_EQ(shown[k] - shown[k - 1], hold) << "next step, picture " << k;
}

// Turns that vary: a drawing slower than the hold itself (a display that
// answers late), a late call, quicker drawings and calls. A picture comes
// late by what its drawing and its call are slower than the quickest before
// (drawings: any before; calls: the last eight), short of the hold only by
// what they are quicker, and a slow one never hurries the next.
TEST(SubStepPacer, APictureComesShortOnlyByWhatItBeatsTheQuickestBefore) {
  using std::chrono::microseconds;
  const nanoseconds hold = milliseconds(16);
  const std::vector<Turn> turns = {
      {microseconds(0), milliseconds(3)},    {microseconds(1000), milliseconds(3)},
      {microseconds(1500), milliseconds(2)}, {microseconds(1000), milliseconds(20)},
      {microseconds(6000), milliseconds(2)}, {microseconds(1000), milliseconds(2)},
      {microseconds(500), milliseconds(1)},  {microseconds(1000), milliseconds(2)},
      {microseconds(1000), milliseconds(2)}};
  auto owned = std::make_unique<ManualClock>();
  ManualClock& clock = *owned;
  SubStepPacer pacer(std::move(owned));
  const std::vector<FrameClock::TimePoint> shown = RunStep(pacer, clock, hold, turns);
  nanoseconds shortestDrawing = turns[0].drawing;
  std::vector<nanoseconds> calls;  // how late each call came
  for (std::size_t k = 1; k < shown.size(); ++k) {
    const nanoseconds leastLate = calls.empty() ? nanoseconds(0) : *std::min_element(calls.begin(), calls.end());
    const nanoseconds gap = shown[k] - shown[k - 1];
    EXPECT_EQ(gap, hold + (turns[k].drawing - shortestDrawing) + (turns[k].late - leastLate)) << "picture " << k;
    shortestDrawing = std::min(shortestDrawing, turns[k].drawing);
    calls.push_back(turns[k].late);
  }
  EXPECT_EQ(shown[3] - shown[2], hold + milliseconds(20) - milliseconds(2)) << "the slow drawing";
  EXPECT_EQ(shown[4] - shown[3], hold + milliseconds(6) - milliseconds(1)) << "the late call after it";
  EXPECT_EQ(shown[5] - shown[4], hold) << "the late call hurried the next";
}

// A cancelled picture is never drawn, and the next step's first comes at once.
TEST(SubStepPacer, ACancelledPictureIsNeverDrawn) {
  auto owned = std::make_unique<ManualClock>();
  ManualClock& clock = *owned;
  SubStepPacer pacer(std::move(owned));
  int drawn = 0;
  pacer.BeginStep(milliseconds(16));
  pacer.Present([&] { ++drawn; });
  pacer.Present([&] { ++drawn; });
  EXPECT_EQ(drawn, 1) << "the second picture came before its turn";
  pacer.Cancel();
  EXPECT_FALSE(clock.Advance());
  pacer.BeginStep(milliseconds(16));
  pacer.Present([&] { ++drawn; });
  EXPECT_EQ(drawn, 2);
}

TEST(SubStepHold, FollowsTheScreenAndFallsBackTo60Hertz) {
  const struct {
    double hertz;
    std::int64_t nanoseconds;
  } cases[] = {{60, 16'666'666}, {144, 6'944'444}, {30, 33'333'333}, {0, 16'666'666}, {-1, 16'666'666},
               {std::nan(""), 16'666'666}, {5, 16'666'666}};
  for (const auto& c : cases) EXPECT_EQ(SubStepHold(c.hertz).count(), c.nanoseconds) << c.hertz;
}

}  // namespace
}  // namespace quoravel
