#pragma once
// A shown main window on its own calendar state, with failures recorded
// instead of shown in a box and day steps paced by a scripted clock.
#include <gtest/gtest.h>

#include <QApplication>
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
#include "shell/paint_box.h"

namespace quoravel {

// Time moves when the window waits for a picture's turn, and every paint
// takes `drawing` to reach the screen; the moment each paint was on screen
// is recorded. The turn comes at once, after what the user does meanwhile,
// so a whole day step has been shown when its click returns.
class ScriptedClock final : public FrameClock {
 public:
  explicit ScriptedClock(const PaintBox* box) : box_(box) {}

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

  const PaintBox* box_;
  std::function<void()> due_;
  TimePoint now_{};
  int paints_ = 0;
};

class WindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    form = std::make_unique<MainWindow>(state, scene);
    form->setErrorReporter([this](QWidget*, const QString& m) { errors << m; });
    auto scripted = std::make_unique<ScriptedClock>(form->pictureBox);
    clock = scripted.get();
    form->setFrameClock(std::move(scripted));
    form->show();
    QApplication::processEvents();
  }

  void Type(const QString& day, const QString& month, const QString& year) {
    form->dayEdit->setText(day);
    form->monthEdit->setText(month);
    form->yearEdit->setText(year);
  }

  void Accept(int day, int month, int year) {
    Type(QString::number(day), QString::number(month), QString::number(year));
    form->applyDateButton->click();
    ASSERT_TRUE(Errors().isEmpty()) << Errors().join('\n').toStdString();
  }

  // Failures reach the error box once their handler has returned.
  QStringList Errors() {
    QApplication::processEvents();
    return errors;
  }

  QStringList Fields() const {
    return {form->dayEdit->text(), form->monthEdit->text(), form->yearEdit->text()};
  }

  // What the screen shows of the picture's box.
  QImage OnScreen() const {
    const QPoint at = form->pictureBox->mapTo(form.get(), QPoint(0, 0));
    return form->screen()
        ->grabWindow(form->winId(), at.x(), at.y(), form->pictureBox->width(), form->pictureBox->height())
        .toImage();
  }

  CivilDate Current() const { return {state.CurYear, state.CurMonth, state.CurDay}; }
  int Paints() const { return form->pictureBox->paintCount(); }

  CalendarState state;
  Scene scene;
  std::unique_ptr<MainWindow> form;
  ScriptedClock* clock = nullptr;
  QStringList errors;
};

}  // namespace quoravel
