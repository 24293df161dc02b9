#include "shell/day_step_animation.h"

#include <QMetaObject>
#include <algorithm>
#include <utility>

#include "shell/step_timing.h"

namespace quoravel {

DayStepAnimation::DayStepAnimation(CalendarState& state, Hooks hooks, std::unique_ptr<FrameClock> clock)
    : state_(state), hooks_(std::move(hooks)), pacer_(std::move(clock)) {}

bool DayStepAnimation::Start(StepDirection direction, std::chrono::nanoseconds hold) {
  if (phase_ != Phase::Idle) return false;
  return Play(StepPictures(state_, direction, 1), hold);
}

bool DayStepAnimation::Play(std::vector<CalendarState> pictures, std::chrono::nanoseconds hold) {
  if (phase_ != Phase::Idle || pictures.empty()) return false;
  pictures_ = std::move(pictures);
  phase_ = Phase::Turning;
  hooks_.started();
  pacer_.BeginStep(std::max(hold, SubStepHold(hooks_.refreshRate())));
  Show(1);
  return true;
}

bool DayStepAnimation::Defer(Requester requester, std::function<void()> request) {
  if (phase_ != Phase::Turning) return false;
  // What a user asked for goes first; the last of several replaces the others.
  if (requester == Requester::User || !pending_) {
    pending_ = std::move(request);
    pendingFrom_ = requester;
  }
  return true;
}

void DayStepAnimation::Close() {
  phase_ = Phase::Closed;
  picture_ = 0;
  pending_ = nullptr;
  pacer_.Cancel();
}

void DayStepAnimation::Show(int picture) {
  picture_ = picture;
  state_ = pictures_[picture - 1];
  const bool newDay = picture == static_cast<int>(pictures_.size());
  hooks_.run(hooks_.prepare);
  pacer_.Present([this, newDay] { hooks_.run([this, newDay] { hooks_.show(newDay); }); },
                 [this, newDay] {
                   if (phase_ != Phase::Turning) return;
                   if (newDay) {
                     End();
                   } else {
                     Show(picture_ + 1);
                   }
                 });
}

void DayStepAnimation::End() {
  phase_ = Phase::Idle;
  picture_ = 0;
  hooks_.ended();
  if (!pending_) return;
  // After this call has returned, so a step the request starts begins afresh.
  QMetaObject::invokeMethod(
      &context_,
      [this, request = std::exchange(pending_, nullptr)] {
        if (phase_ != Phase::Closed) request();
      },
      Qt::QueuedConnection);
}

}  // namespace quoravel
