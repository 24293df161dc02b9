#pragma once
// The explanation: what the gears show, told with the program's own glyphs
// for a class. The Tzolk'in of 13 numbers and 20 day signs, the Haab' of 18
// months and the Uayeb, the Calendar Round in which both meet again, the
// Long Count's places, the nine Lords of the Night, and how to read the
// gears where they mesh, each with the day the window shows as its
// example. Every number comes from the calendar's own cycle lengths and
// arithmetic. It zooms and scales for a room as every page window does.
#include <QCoreApplication>
#include <array>
#include <cstdint>
#include <optional>

#include "calendar/calendar_round.h"
#include "picture/picture_style.h"
#include "shell/page_window.h"

class QLabel;
class QVBoxLayout;

namespace quoravel {

class ExplanationWindow : public PageWindow {
  Q_DECLARE_TR_FUNCTIONS(ExplanationWindow)

 public:
  explicit ExplanationWindow(QWidget* parent);

  // The day the examples are taken from.
  void ShowDay(const CalendarState& state);
  // How the picture writes the Long Count's digits; the example follows.
  void SetNumerals(LongCountNumerals numerals);

 private:
  void AddTzolkin(QVBoxLayout* column);
  void AddHaab(QVBoxLayout* column);
  void AddCalendarRound(QVBoxLayout* column);
  void AddLongCount(QVBoxLayout* column);
  void AddLords(QVBoxLayout* column);
  void AddReading(QVBoxLayout* column);
  void RedrawDigits();

  std::optional<double> shownDay_;  // the Julian date of the examples' day
  LongCountNumerals numerals_ = LongCountNumerals::DaySigns;
  std::array<std::int32_t, 5> digitValues_{};
  // The parts that follow the day.
  QLabel* roundReturn_ = nullptr;
  std::array<QLabel*, 5> digits_{};
  std::array<QLabel*, 5> digitNumbers_{};
  QLabel* longCountSum_ = nullptr;
  std::array<QLabel*, 9> lords_{};
  QLabel* lordOfDay_ = nullptr;
  QLabel* readNumber_ = nullptr;
  QLabel* readSign_ = nullptr;
  QLabel* readTzolkin_ = nullptr;
  QLabel* readHaabDay_ = nullptr;
  QLabel* readMonth_ = nullptr;
  QLabel* readHaab_ = nullptr;
};

}  // namespace quoravel
