/*
 * Queue replaces the pending states and starts a zero-interval timer. Each timeout prepares one
 * state and stops the timer once the queue is empty.
 */
#include "shell/label_preparation.h"

namespace quoravel {

LabelPreparation::LabelPreparation(std::function<void(const CalendarState&)> prepare)
    : prepare_(std::move(prepare)) {
  idle_.setInterval(0);
  QObject::connect(&idle_, &QTimer::timeout, [this] { PrepareNext(); });
}

void LabelPreparation::Queue(std::vector<CalendarState> states) {
  queue_.assign(states.begin(), states.end());
  if (queue_.empty()) {
    idle_.stop();
  } else if (!idle_.isActive()) {
    idle_.start();
  }
}

void LabelPreparation::PrepareNext() {
  if (queue_.empty()) {
    idle_.stop();
    return;
  }
  const CalendarState next = queue_.front();
  queue_.pop_front();
  // Stopped before prepare_ runs, so a Queue call from inside prepare_ can start it again.
  if (queue_.empty()) idle_.stop();
  prepare_(next);
}

}  // namespace quoravel
