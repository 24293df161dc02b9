#pragma once
// The clock that paces a day step: each of its sub-steps is held on screen
// for one refresh of the display, so a viewer sees every one of them. The
// window asks it for the time and to wait; tests hand in a clock of their own.
#include <chrono>
#include <memory>

namespace quoravel {

class FrameClock {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  virtual ~FrameClock() = default;
  virtual TimePoint Now() = 0;
  // Returns at once when the time has passed.
  virtual void SleepUntil(TimePoint when) = 0;
};

// The machine's steady clock; sleeping blocks the calling thread.
std::unique_ptr<FrameClock> SystemFrameClock();

// One refresh interval of a screen that reports `hertz`: 16.7 ms at 60 Hz.
// A rate below 24 Hz, or none at all, counts as 60 Hz.
std::chrono::nanoseconds RefreshIntervalOf(double hertz);

}  // namespace quoravel
