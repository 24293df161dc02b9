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
  lastShown_.reset();
  clock_->Cancel();
}

void SubStepPacer::Present(std::function<void()> draw, std::function<void()> shown) {
  if (!lastShown_) {
    DrawNow(draw, shown, std::nullopt);
    return;
  }
  // Until a step's worth of calls has been timed, the first picture's
  // drawing counts among them: a picture never arrives quicker than it
  // draws, and one slow first call must not hurry the next.
  std::chrono::nanoseconds early = hold_;
  for (const std::chrono::nanoseconds lateness : latenesses_) early = std::min(early, lateness);
  if (latenesses_.size() < kLatenessesKept) early = std::min(early, firstDrawing_);
  const FrameClock::TimePoint due = *lastShown_ + hold_ - early;
  clock_->CallAt(due, [this, due, draw = std::move(draw), shown = std::move(shown)] { DrawNow(draw, shown, due); });
}

void SubStepPacer::DrawNow(const std::function<void()>& draw, const std::function<void()>& then,
                           std::optional<FrameClock::TimePoint> due) {
  const FrameClock::TimePoint start = clock_->Now();
  draw();
  const FrameClock::TimePoint shown = clock_->Now();
  if (!due && latenesses_.size() < kLatenessesKept) firstDrawing_ = shown - start;
  if (due) {
    latenesses_.push_back(std::max(std::chrono::nanoseconds(0), shown - *due));
    if (latenesses_.size() > kLatenessesKept) latenesses_.pop_front();
  }
  lastShown_ = shown;
  if (then) then();
}

}  // namespace quoravel
