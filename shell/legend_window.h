#pragma once
// The legend: the twenty day signs and the nineteen months as the picture
// draws them, large enough to read, with both spellings of each name; the
// Long Count's digits as the glyph line writes them; how to read the
// gears; and the window's keys. It zooms and scales for a room as every
// page window does.
#include <QCoreApplication>
#include <vector>

#include "picture/picture_style.h"
#include "shell/page_window.h"

class QLabel;

namespace quoravel {

class LegendWindow : public PageWindow {
  Q_DECLARE_TR_FUNCTIONS(LegendWindow)

 public:
  explicit LegendWindow(QWidget* parent);

  // How the picture writes the Long Count's digits: the legend says so and
  // shows them so.
  void SetNumerals(LongCountNumerals numerals);

 private:
  QString ReadingText() const;

  LongCountNumerals numerals_ = LongCountNumerals::DaySigns;
  QLabel* reading_;
  std::vector<QLabel*> digits_;
};

}  // namespace quoravel
