/*
 * Schedules pictures on the event loop. EventLoopClock keeps one pending callback behind a precise
 * single-shot QTimer, so a new CallAt replaces the old one. SubStepPacer draws a step's first
 * picture at once. It asks the clock to call each later one early, by the shortest drawing time
 * seen and the least lateness among the last eight calls. DrawNow measures both figures around
 * every drawing, and they carry over from step to step.
 */
#include "shell/frame_clock.h"

#include <QTimer>
#include <algorithm>

namespace quoravel {
namespace {

class EventLoopClock final : public FrameClock {
 public:
  EventLoopClock() {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      // Taken first: the call may ask for the next one.
      const std::function<void()> due = std::move(due_);
      due_ = nullptr;
      if (due) due();
    });
  }

  TimePoint Now() override { return std::chrono::steady_clock::now(); }

  void CallAt(TimePoint when, std::function<void()> due) override {
    using namespace std::chrono;
    due_ = std::move(due);
    // Whole milliseconds, rounded up: a picture never replaces the last early.
    timer_.start(std::max(milliseconds(0), ceil<milliseconds>(when - Now())));
  }

  void Cancel() override {
    timer_.stop();
    due_ = nullptr;
  }

 private:
  QTimer timer_;
  std::function<void()> due_;
};

}  // namespace

std::unique_ptr<FrameClock> EventLoopFrameClock() { return std::make_unique<EventLoopClock>(); }

void SubStepPacer::BeginStep(std::chrono::nanoseconds hold) {
  hold_ = hold;
  // Clearing lastShown_ makes the step's first Present draw at once; the cancel drops a picture
  // still pending from the previous step.
  lastShown_.reset();
  clock_->Cancel();
}

void SubStepPacer::Present(std::function<void()> draw, std::function<void()> shown) {
  if (!lastShown_) {
    DrawNow(draw, shown, std::nullopt);
    return;
  }
  const std::chrono::nanoseconds callLate =
      callLatenesses_.empty() ? std::chrono::nanoseconds(0)
                              : *std::min_element(callLatenesses_.begin(), callLatenesses_.end());
  // E.g. hold 16.7 ms, shortest drawing 4 ms, least lateness 1 ms: due at lastShown + 11.7 ms. The
  // min keeps due no earlier than lastShown. shortestDrawing_ is set whenever lastShown_ is, since
  // DrawNow sets both.
  const FrameClock::TimePoint due = *lastShown_ + hold_ - std::min(*shortestDrawing_ + callLate, hold_);
  clock_->CallAt(due, [this, due, draw = std::move(draw), shown = std::move(shown)] { DrawNow(draw, shown, due); });
}

void SubStepPacer::DrawNow(const std::function<void()>& draw, const std::function<void()>& then,
                           std::optional<FrameClock::TimePoint> due) {
  const FrameClock::TimePoint start = clock_->Now();
  if (due) {
    // An early call counts as zero lateness; beyond eight entries the oldest is dropped.
    callLatenesses_.push_back(std::max(std::chrono::nanoseconds(0), start - *due));
    if (callLatenesses_.size() > kCallLatenessesKept) callLatenesses_.pop_front();
  }
  draw();
  const FrameClock::TimePoint shown = clock_->Now();
  const auto drawing = std::chrono::duration_cast<std::chrono::nanoseconds>(shown - start);
  // The first drawing measured becomes the shortest by itself.
  shortestDrawing_ = std::min(shortestDrawing_.value_or(drawing), drawing);
  lastShown_ = shown;
  // Called last, so a Present made from `then` already sees this picture's shown time.
  if (then) then();
}

}  // namespace quoravel
