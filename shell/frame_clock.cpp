#include "shell/frame_clock.h"

#include <thread>

namespace quoravel {
namespace {

class SteadyFrameClock final : public FrameClock {
 public:
  TimePoint Now() override { return std::chrono::steady_clock::now(); }
  void SleepUntil(TimePoint when) override { std::this_thread::sleep_until(when); }
};

}  // namespace

std::unique_ptr<FrameClock> SystemFrameClock() { return std::make_unique<SteadyFrameClock>(); }

std::chrono::nanoseconds RefreshIntervalOf(double hertz) {
  if (!(hertz >= 24.0)) hertz = 60.0;
  return std::chrono::nanoseconds(static_cast<std::int64_t>(1e9 / hertz));
}

}  // namespace quoravel
