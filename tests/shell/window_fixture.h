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

// Time stands still unless the window sleeps; each wait is recorded with the
// number of paints made before it, and may be charged a drawing time first.
class CountingClock final : public FrameClock {
 public:
  struct Wait {
    int paintsBefore;
    std::chrono::nanoseconds asked;  // from the last Now() to the wake-up time
    std::chrono::nanoseconds slept;
  };

  explicit CountingClock(const PaintBox* box) : box_(box) {}

  TimePoint Now() override {
    lastNow_ = now_;
    return now_;
  }
  void SleepUntil(TimePoint when) override {
    now_ += drawTime;  // the picture drawn since Now()
    const auto slept = std::max(when - now_, std::chrono::steady_clock::duration::zero());
    waits.push_back({box_->paintCount(), when - lastNow_, slept});
    now_ += slept;
  }

  std::chrono::nanoseconds drawTime{0};
  std::vector<Wait> waits;

 private:
  const PaintBox* box_;
  TimePoint now_{};
  TimePoint lastNow_{};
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
