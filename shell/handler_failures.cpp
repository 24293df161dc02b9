/*
 * Handler failures reach the error box through one queued path. Run and Report turn a failure into
 * a message and queue it. The queued step shows it unless busy_ says to wait, and BusyEnded queues
 * the waiting message later.
 */
#include "shell/handler_failures.h"

#include <QMetaObject>
#include <exception>
#include <utility>

#include "shell/error_box.h"
#include "shell/failure_messages.h"

namespace quoravel {

HandlerFailures::HandlerFailures(QWidget& window) : window_(window), report_(ShowErrorBox) {}

void HandlerFailures::Run(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    Report(FailureMessages::Of(e));
  }
}

void HandlerFailures::Report(const QString& message) {
  // Set from the first report until its box returns, so failures meanwhile are dropped.
  if (showing_) return;
  showing_ = true;
  QMetaObject::invokeMethod(
      &context_,
      [this, message] {
        waiting_ = message;
        if (!busy_ || !busy_()) ShowWaiting();
      },
      Qt::QueuedConnection);
}

void HandlerFailures::BusyEnded() {
  if (waiting_) QMetaObject::invokeMethod(&context_, [this] { ShowWaiting(); }, Qt::QueuedConnection);
}

void HandlerFailures::ShowWaiting() {
  if (!waiting_) return;
  const QString message = *std::exchange(waiting_, std::nullopt);
  report_(&window_, message);
  // Cleared only after report_ returns, so a failure raised while the box is open stays dropped.
  showing_ = false;
}

}  // namespace quoravel
