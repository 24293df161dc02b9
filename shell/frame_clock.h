#pragma once
// The clock that paces a day step, and the pacer that holds each drawn
// sub-step on screen for one refresh of the display, so a viewer sees every
// one of them. Nothing waits on the GUI thread: the clock calls back from
// the event loop when a picture's turn has come, and clicks, keys and ticks
// are handled meanwhile. Tests hand in a clock of their own.
#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace quoravel {

class FrameClock {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  virtual ~FrameClock() = default;
  virtual TimePoint Now() = 0;
  // Calls `due` once, at `when` or soon after it; a later call replaces a
  // call not yet made.
  virtual void CallAt(TimePoint when, std::function<void()> due) = 0;
  // The call not yet made is never made.
  virtual void Cancel() = 0;
};

// The machine's steady clock with a precise single-shot timer of the event
// loop; never calls early, by at most a millisecond late.
std::unique_ptr<FrameClock> EventLoopFrameClock();

// Paces the pictures of a day step by deadline. The first picture of a step
// is drawn at once; each further one is due one hold after the previous one
// reached the screen. Its turn is asked for early by the shortest time any
// drawing has taken to reach the screen, and by how late the clock called
// at the least over the last eight calls, so it arrives on time instead of a
// drawing and a late call after the hold. A picture comes short of the hold
// only by what its drawing beats the shortest one before it and its call
// beats the least late of those eight; a slow drawing or a display that
// answers late makes the next picture no earlier.
class SubStepPacer {
 public:
  explicit SubStepPacer(std::unique_ptr<FrameClock> clock) : clock_(std::move(clock)) {}

  // Starts a step whose pictures are each held for `hold`.
  void BeginStep(std::chrono::nanoseconds hold);
  // Draws the picture when its turn comes: at once for the first of a
  // step, else from the clock's call. `draw` returns once the picture is on
  // the screen; then `shown` is called, which may present the next one.
  void Present(std::function<void()> draw, std::function<void()> shown = nullptr);
  // The picture waiting for its turn is not drawn.
  void Cancel() { clock_->Cancel(); }

 private:
  // Draws at once; `due` is when the clock was asked to call, if it was.
  void DrawNow(const std::function<void()>& draw, const std::function<void()>& then,
               std::optional<FrameClock::TimePoint> due);

  std::unique_ptr<FrameClock> clock_;
  std::chrono::nanoseconds hold_{};
  // How late the clock made each of its last calls, the newest last; kept
  // from step to step.
  static constexpr std::size_t kCallLatenessesKept = 8;
  std::deque<std::chrono::nanoseconds> callLatenesses_;
  std::optional<std::chrono::nanoseconds> shortestDrawing_;
  std::optional<FrameClock::TimePoint> lastShown_;
};

}  // namespace quoravel
