#pragma once
// A shown main window on its own calendar state, with failures recorded
// instead of shown in a box and day steps paced by a scripted clock.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "calendar/calendar_round.h"
#include "calendar/date_serial.h"
#include "picture/scene.h"
#include "shell/frame_clock.h"
#include "shell/main_window.h"
#include "shell/picture_view.h"
#include "shell/window_commands.h"

namespace quoravel {

// Time moves when the window waits for a picture's turn, and every paint
// takes `drawing` to reach the screen; the moment each paint was on screen
// is recorded. The turn comes at once, after what the user does meanwhile,
// so a whole day step has been shown when its click returns.
class ScriptedClock final : public FrameClock {
 public:
  explicit ScriptedClock(const PictureView* box) : box_(box) {}

  TimePoint Now() override {
    CountPaints();
    return now_;
  }
  void CallAt(TimePoint when, std::function<void()> due) override {
    CountPaints();
    ++sleeps;
    now_ = std::max(now_, when);
    due_ = std::move(due);
    // What the user does while the window waits for the next sub-step.
    if (whileWaiting) whileWaiting();
    if (const std::function<void()> call = std::exchange(due_, nullptr)) call();
  }
  void Cancel() override { due_ = nullptr; }

  std::chrono::nanoseconds drawing{std::chrono::milliseconds(3)};
  std::function<void()> whileWaiting;
  std::vector<TimePoint> shown;
  int sleeps = 0;

 private:
  void CountPaints() {
    for (; paints_ < box_->paintCount(); ++paints_) {
      now_ += drawing;
      shown.push_back(now_);
    }
  }

  const PictureView* box_;
  std::function<void()> due_;
  TimePoint now_{};
  int paints_ = 0;
};

// A part of a window, found by its name; the test fails where there is none.
template <class Part = QWidget>
Part* PartOf(const QWidget& window, const char* name) {
  auto* part = window.findChild<Part*>(QString::fromLatin1(name));
  EXPECT_NE(part, nullptr) << "no " << name;
  return part;
}

// The main window's parts under their names.
inline PictureView* ViewOf(const QWidget& window) { return PartOf<PictureView>(window, "PaintBox1"); }
inline QLineEdit* DayEditOf(const QWidget& window) { return PartOf<QLineEdit>(window, "Edit3"); }
inline QLineEdit* MonthEditOf(const QWidget& window) { return PartOf<QLineEdit>(window, "Edit4"); }
inline QLineEdit* YearEditOf(const QWidget& window) { return PartOf<QLineEdit>(window, "Edit10"); }
inline QPushButton* ButtonOf(const QWidget& window, const char* name) { return PartOf<QPushButton>(window, name); }
inline QTimer* TimerOf(const QWidget& window, const char* name) { return PartOf<QTimer>(window, name); }

class WindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    form = std::make_unique<MainWindow>(state, scene);
    form->setErrorReporter([this](QWidget*, const QString& m) { errors << m; });
    auto scripted = std::make_unique<ScriptedClock>(ViewOf(*form));
    clock = scripted.get();
    form->setFrameClock(std::move(scripted));
    form->show();
    QApplication::processEvents();
  }

  PictureView* View() const { return ViewOf(*form); }
  QLineEdit* DayEdit() const { return DayEditOf(*form); }
  QLineEdit* MonthEdit() const { return MonthEditOf(*form); }
  QLineEdit* YearEdit() const { return YearEditOf(*form); }
  QPushButton* StepForwardButton() const { return ButtonOf(*form, "btagplus"); }
  QPushButton* StepBackButton() const { return ButtonOf(*form, "btagminus"); }
  QPushButton* ApplyDateButton() const { return ButtonOf(*form, "bdatum"); }
  QPushButton* SimulateButton() const { return ButtonOf(*form, "bsimula"); }
  QTimer* SimulationTimer() const { return TimerOf(*form, "Timer1"); }
  QTimer* RefreshTimer() const { return TimerOf(*form, "Timer2"); }
  QFrame* ControlStrip() const { return PartOf<QFrame>(*form, "Panel1"); }
  QLabel* PresentationHint() const { return PartOf<QLabel>(*form, "presentationHint"); }

  // A tick of each timer, as the timer gives it; the simulation's is
  // queued, and only queued calls are run after it, not the timers' own
  // ticks meanwhile.
  void Tick() {
    QMetaObject::invokeMethod(SimulationTimer(), "timeout");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
  }
  void Refresh() { QMetaObject::invokeMethod(RefreshTimer(), "timeout"); }

  void Type(const QString& day, const QString& month, const QString& year) {
    DayEdit()->setText(day);
    MonthEdit()->setText(month);
    YearEdit()->setText(year);
  }

  void Accept(int day, int month, int year) {
    Type(QString::number(day), QString::number(month), QString::number(year));
    ApplyDateButton()->click();
    ASSERT_TRUE(Errors().isEmpty()) << Errors().join('\n').toStdString();
  }

  // Failures reach the error box once their handler has returned.
  QStringList Errors() {
    QApplication::processEvents();
    return errors;
  }

  QStringList Fields() const {
    return {DayEdit()->text(), MonthEdit()->text(), YearEdit()->text()};
  }

  // What the screen shows of the picture's box.
  QImage OnScreen() const {
    const QPoint at = View()->mapTo(form.get(), QPoint(0, 0));
    return form->screen()
        ->grabWindow(form->winId(), at.x(), at.y(), View()->width(), View()->height())
        .toImage();
  }

  CivilDate Current() const { return {state.CurYear, state.CurMonth, state.CurDay}; }
  int Paints() const { return View()->paintCount(); }

  CalendarState state;
  Scene scene;
  std::unique_ptr<MainWindow> form;
  ScriptedClock* clock = nullptr;
  QStringList errors;
};

}  // namespace quoravel
