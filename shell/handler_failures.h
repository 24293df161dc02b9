#pragma once
// How the window's handlers run: a failure that escapes one ends that
// handler where it arose and is shown in the error box once the handler
// has returned, never inside a paint and not while a day step turns. At
// most one box is open or waiting: a failure meanwhile (a tick that fails
// every time, say) is not shown again. The window goes on.
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace quoravel {

class HandlerFailures {
 public:
  using Reporter = std::function<void(QWidget* parent, const QString& message)>;

  // Boxes open over `window`, through the error box unless told otherwise.
  explicit HandlerFailures(QWidget& window);

  // What shows a failure (tests record it instead).
  void SetReporter(Reporter reporter) { report_ = std::move(reporter); }
  // While `busy` says so, a failure waits until BusyEnded.
  void SetBusy(std::function<bool()> busy) { busy_ = std::move(busy); }
  void BusyEnded();

  // Runs a handler, catching what escapes it.
  void Run(const std::function<void()>& handler);
  // A failure of the window's own, worded already.
  void Report(const QString& message);

 private:
  void ShowWaiting();

  QWidget& window_;
  QObject context_;  // queues the box after the handler
  Reporter report_;
  std::function<bool()> busy_;
  bool showing_ = false;
  std::optional<QString> waiting_;
};

}  // namespace quoravel
