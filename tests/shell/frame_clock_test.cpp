#include "shell/frame_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace quoravel {
namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

// Time moves to each call the pacer asks for and while a picture is drawn;
// the call is made when the test says.
class ManualClock final : public FrameClock {
 public:
  TimePoint Now() override { return now; }
  void CallAt(TimePoint when, std::function<void()> call) override {
    due = when;
    pending = std::move(call);
  }
  void Cancel() override { pending = nullptr; }
  // Makes the waiting call at its time; false when none waits.
  bool Advance() {
    if (!pending) return false;
    now = std::max(now, due);
    std::exchange(pending, nullptr)();
    return true;
  }
  TimePoint now{};
  TimePoint due{};
  std::function<void()> pending;
};

// Drawings that take 1 to 20 ms, in an order that makes every kind of
// change: slower, faster, a new shortest, one slower than the hold itself.
TEST(SubStepPacer, EachPictureIsDueOneHoldAfterThePrevious) {
  const nanoseconds hold = milliseconds(16);
  const std::vector<nanoseconds> drawings = {milliseconds(4), milliseconds(3), milliseconds(5),
                                             milliseconds(2), milliseconds(2), milliseconds(20),
                                             milliseconds(1), milliseconds(3), milliseconds(2)};
  auto owned = std::make_unique<ManualClock>();
  ManualClock& clock = *owned;
  SubStepPacer pacer(std::move(owned));
  nanoseconds shortest = nanoseconds::max();  // kept from step to step, as the pacer keeps it
  for (int step = 0; step < 2; ++step) {
    pacer.BeginStep(hold);
    const FrameClock::TimePoint begun = clock.now;
    std::vector<FrameClock::TimePoint> shown;
    for (const nanoseconds drawing : drawings) {
      pacer.Present([&clock, drawing] { clock.now += drawing; }, [&] { shown.push_back(clock.now); });
      clock.Advance();
    }
    EXPECT_FALSE(clock.Advance());
    EXPECT_EQ(shown.front() - begun, drawings.front()) << "the first picture waited";
    shortest = std::min(shortest, drawings.front());
    for (std::size_t k = 1; k < shown.size(); ++k) {
      // Due one hold after the previous picture, drawn early by the shortest
      // drawing so far: on time when this drawing takes as long, later when
      // it takes longer, and short of the hold only by what a new shortest
      // drawing gains.
      EXPECT_EQ(shown[k] - shown[k - 1], hold + drawings[k] - shortest) << "picture " << k;
      if (drawings[k] >= shortest) {
        EXPECT_GE(shown[k] - shown[k - 1], hold) << "picture " << k;
      }
      shortest = std::min(shortest, drawings[k]);
    }
  }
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

}  // namespace
}  // namespace quoravel
