#include "shell/frame_clock.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <thread>

namespace quoravel {
namespace {

class EventLoopClock final : public FrameClock {
 public:
  explicit EventLoopClock(std::function<bool()> stop) : stop_(std::move(stop)) {}

  TimePoint Now() override { return std::chrono::steady_clock::now(); }

  void SleepUntil(TimePoint when) override {
    using namespace std::chrono;
    // The event loop's timer is good to a millisecond or two; the rest is slept.
    const TimePoint wake = when - milliseconds(2);
    if (Now() < wake && !stop_()) {
      QEventLoop loop;
      QTimer timer;
      timer.setSingleShot(true);
      timer.setTimerType(Qt::PreciseTimer);
      QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
      timer.start(duration_cast<milliseconds>(wake - Now()));
      loop.exec();
    }
    if (!stop_()) std::this_thread::sleep_until(when);
  }

 private:
  std::function<bool()> stop_;
};

}  // namespace

std::unique_ptr<FrameClock> EventLoopFrameClock(std::function<bool()> stop) {
  return std::make_unique<EventLoopClock>(std::move(stop));
}

void SubStepPacer::BeginStep(std::chrono::nanoseconds hold) {
  hold_ = hold;
  lastShown_.reset();
}

void SubStepPacer::Present(const std::function<void()>& draw) {
  if (lastShown_) {
    clock_->SleepUntil(*lastShown_ + hold_ - std::min(*shortestDrawing_, hold_));
  }
  const FrameClock::TimePoint start = clock_->Now();
  draw();
  const FrameClock::TimePoint shown = clock_->Now();
  const auto drawing = std::chrono::duration_cast<std::chrono::nanoseconds>(shown - start);
  shortestDrawing_ = std::min(shortestDrawing_.value_or(drawing), drawing);
  lastShown_ = shown;
}

}  // namespace quoravel
