#pragma once
// Prepares the turned labels of pictures yet to come while the window has
// nothing else to do: one picture's labels at a time, from a zero-interval
// timer that runs only when the event loop is idle, so clicks, keys and the
// pictures of a day step under way always go first. With nothing queued it
// costs nothing.
#include <QTimer>
#include <deque>
#include <functional>
#include <vector>

#include "calendar/calendar_round.h"

namespace quoravel {

class LabelPreparation {
 public:
  explicit LabelPreparation(std::function<void(const CalendarState&)> prepare);

  // The pictures to prepare next, in order; any still queued are dropped.
  void Queue(std::vector<CalendarState> states);
  // How many pictures wait.
  std::size_t Waiting() const { return queue_.size(); }

 private:
  void PrepareNext();

  std::function<void(const CalendarState&)> prepare_;
  std::deque<CalendarState> queue_;
  QTimer idle_;
};

}  // namespace quoravel
