#pragma once
// A day step, or a jump of many days, as the window shows it. The whole
// move is worked out at once (calendar/day_step.h); then its pictures are
// shown one after another, each held on the screen for at least one
// refresh of the display by the sub-step pacer, while the window goes on
// taking input: a step's eight turned pictures and its new day, or a
// jump's days along the way and the day it lands on. The animation is a
// small state machine:
//
//   Idle --Start/Jump--> Turning(1) --shown--> Turning(2) ... Turning(last,
//   the new day) --shown--> Idle,   and from any state --Close--> Closed.
//
// While it turns it keeps at most one request for afterwards: the last a
// user made, or else a simulation tick. Closed draws nothing more and runs
// nothing that waited.
#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "calendar/calendar_round.h"
#include "calendar/day_step.h"
#include "shell/frame_clock.h"

namespace quoravel {

class DayStepAnimation {
 public:
  enum class Phase { Idle, Turning, Closed };
  // Who made a request that waits: a tick only fills an empty place.
  enum class Requester { User, Tick };

  struct Hooks {
    // Draws the state's picture ahead of its turn, so the turn waits only
    // for the copy to the screen.
    std::function<void()> prepare;
    // Puts the prepared picture on the screen and returns once it is there;
    // `newDay` for the last picture, after the date has moved.
    std::function<void(bool newDay)> show;
    // Around a step: the window's refresh stops while it turns.
    std::function<void()> started, ended;
    // The display's refresh rate in hertz (0 when unknown).
    std::function<double()> refreshRate;
    // Runs a hook, catching what fails in it.
    std::function<void(const std::function<void()>&)> run;
  };

  // Moves `state`, the window's calendar record, picture by picture.
  DayStepAnimation(CalendarState& state, Hooks hooks, std::unique_ptr<FrameClock> clock);

  // The clock that paces the pictures (tests hand in a scripted one).
  void SetClock(std::unique_ptr<FrameClock> clock) { pacer_ = SubStepPacer(std::move(clock)); }

  // Starts a step from the state's day in `direction`, each picture held at
  // least `hold`; false, and nothing changes, when the step would leave the
  // range of dates.
  bool Start(StepDirection direction, std::chrono::nanoseconds hold = {});
  // Shows `pictures` one after another, the last the day landed on, each
  // held at least `hold`; false when busy or there are none.
  bool Play(std::vector<CalendarState> pictures, std::chrono::nanoseconds hold);

  // While a step turns: keeps `request` for when it has ended and returns
  // true. Otherwise returns false and keeps nothing.
  bool Defer(Requester requester, std::function<void()> request);
  // Whether the request waiting, if any, came from a user.
  bool UserRequestWaits() const { return pending_ && pendingFrom_ == Requester::User; }

  // Ends a step under way without drawing its other pictures; nothing
  // waiting runs and no step starts any more.
  void Close();

  Phase phase() const { return phase_; }
  bool Turning() const { return phase_ == Phase::Turning; }
  // The picture on its way, from 1; the last is the new day; 0 while idle.
  int Picture() const { return picture_; }

 private:
  void Show(int picture);
  void End();

  CalendarState& state_;
  Hooks hooks_;
  SubStepPacer pacer_;
  QObject context_;  // runs what waited after the step's own call returns
  Phase phase_ = Phase::Idle;
  int picture_ = 0;
  std::vector<CalendarState> pictures_;
  std::function<void()> pending_;
  Requester pendingFrom_ = Requester::User;
};

}  // namespace quoravel
