#pragma once
// The clock that paces a day step, and the pacer that holds each drawn
// sub-step on screen for one refresh of the display, so a viewer sees every
// one of them. The window asks the clock for the time and to wait; tests
// hand in a clock of their own.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace quoravel {

class FrameClock {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  virtual ~FrameClock() = default;
  virtual TimePoint Now() = 0;
  // Returns at once when the time has passed.
  virtual void SleepUntil(TimePoint when) = 0;
};

// The machine's steady clock, waiting in the event loop: clicks, keys and
// ticks that come while it waits are handled meanwhile. Once `stop` says so
// it returns at once.
std::unique_ptr<FrameClock> EventLoopFrameClock(std::function<bool()> stop);

// Paces the pictures of a day step by deadline. The first picture of a step
// is drawn at once; each further one is due one hold after the previous one
// reached the screen. Its drawing starts early by the shortest time any
// drawing has taken to reach the screen, so it arrives on time instead of a
// drawing after the hold, and no earlier: a picture can come short of the
// hold only by what its drawing beats the shortest one before it, and all
// such gains together never exceed the first drawing's time.
class SubStepPacer {
 public:
  explicit SubStepPacer(std::unique_ptr<FrameClock> clock) : clock_(std::move(clock)) {}

  // Starts a step whose pictures are each held for `hold`.
  void BeginStep(std::chrono::nanoseconds hold);
  // Waits for the picture's turn, then draws it; `draw` returns once the
  // picture is on the screen.
  void Present(const std::function<void()>& draw);

 private:
  std::unique_ptr<FrameClock> clock_;
  std::chrono::nanoseconds hold_{};
  std::optional<FrameClock::TimePoint> lastShown_;
  std::optional<std::chrono::nanoseconds> shortestDrawing_;
};

}  // namespace quoravel
