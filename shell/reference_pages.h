#pragma once
// The window's two pages of reference, the legend and the explanation:
// each made when first asked for, shown in front, and kept in step with
// the picture (its numerals, its day) and with the screen the window fills.
#include <QWidget>
#include <memory>

#include "picture/picture_style.h"

namespace quoravel {

class ExplanationWindow;
class LegendWindow;
struct CalendarState;

class ReferencePages {
 public:
  explicit ReferencePages(QWidget* window);
  ~ReferencePages();

  void ShowLegend();
  void ShowExplanation(const CalendarState& state);
  // The explanation, where it is shown, speaks of the day shown.
  void DayChanged(const CalendarState& state);
  void SetNumerals(LongCountNumerals numerals);
  // For a room while the window fills its screen.
  void SetForRoom(bool room);
  void Close();

 private:
  QWidget* window_;
  LongCountNumerals numerals_ = LongCountNumerals::DaySigns;
  bool room_ = false;
  std::unique_ptr<LegendWindow> legend_;
  std::unique_ptr<ExplanationWindow> explanation_;
};

}  // namespace quoravel
