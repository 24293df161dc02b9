#pragma once
// A frame clock for tests of what it paces.
#include <algorithm>
#include <chrono>
#include <functional>
#include <utility>

#include "shell/frame_clock.h"

namespace quoravel {

// Time moves to each call the pacer asks for, `late` after it, and while a
// picture is drawn; the call is made when the test says.
class ManualClock final : public FrameClock {
 public:
  TimePoint Now() override { return now; }
  void CallAt(TimePoint when, std::function<void()> call) override {
    due = when;
    pending = std::move(call);
  }
  void Cancel() override { pending = nullptr; }
  // Makes the waiting call at its time and `late` after it; false when
  // none waits.
  bool Advance(std::chrono::nanoseconds late = {}) {
    if (!pending) return false;
    now = std::max(now, due + late);
    std::exchange(pending, nullptr)();
    return true;
  }
  TimePoint now{};
  TimePoint due{};
  std::function<void()> pending;
};

}  // namespace quoravel
