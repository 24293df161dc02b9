#pragma once
// A shown main window on its own calendar state, with failures recorded
// instead of shown in a box and day steps paced by a clock that only counts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <chrono>
#include <memory>
#include <vector>

#include "calendar/calendar_round.h"
#include "calendar/date_serial.h"
#include "picture/scene.h"
#include "shell/frame_clock.h"
#include "shell/main_window.h"
#include "shell/paint_box.h"

namespace quoravel {

// Time moves only when the window sleeps. Each wait is recorded with the
// number of paints made when the clock was read and when the wait began.
class CountingClock final : public FrameClock {
 public:
  struct Wait {
    int paintsAtNow;
    int paintsAtSleep;
    std::chrono::nanoseconds asked;  // from the last reading to the wake-up time
  };

  explicit CountingClock(const PaintBox* box) : box_(box) {}

  TimePoint Now() override {
    paintsAtNow_ = box_->paintCount();
    lastNow_ = now_;
    return now_;
  }
  void SleepUntil(TimePoint when) override {
    waits.push_back({paintsAtNow_, box_->paintCount(), when - lastNow_});
    now_ = std::max(now_, when);
  }

  std::vector<Wait> waits;

 private:
  const PaintBox* box_;
  TimePoint now_{};
  TimePoint lastNow_{};
  int paintsAtNow_ = 0;
};

class WindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    form = std::make_unique<TForm1>(state, scene);
    form->setErrorReporter([this](QWidget*, const QString& m) { errors << m; });
    auto counting = std::make_unique<CountingClock>(form->PaintBox1);
    clock = counting.get();
    form->setFrameClock(std::move(counting));
    form->show();
    QApplication::processEvents();
  }

  void Type(const QString& day, const QString& month, const QString& year) {
    form->Edit3->setText(day);
    form->Edit4->setText(month);
    form->Edit10->setText(year);
  }

  void Accept(int day, int month, int year) {
    Type(QString::number(day), QString::number(month), QString::number(year));
    form->bdatum->click();
    ASSERT_TRUE(Errors().isEmpty()) << Errors().join('\n').toStdString();
  }

  // Failures reach the error box once their handler has returned.
  QStringList Errors() {
    QApplication::processEvents();
    return errors;
  }

  QStringList Fields() const {
    return {form->Edit3->text(), form->Edit4->text(), form->Edit10->text()};
  }

  CivilDate Current() const { return {state.CurYear, state.CurMonth, state.CurDay}; }
  int Paints() const { return form->PaintBox1->paintCount(); }

  CalendarState state;
  Scene scene;
  std::unique_ptr<TForm1> form;
  CountingClock* clock = nullptr;
  QStringList errors;
};

}  // namespace quoravel
