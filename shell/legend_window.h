#pragma once
// The legend: the twenty day signs and the nineteen months as the picture
// draws them, large enough to read, with both spellings of each name; how
// to read the gears; and the window's keys.
#include <QCoreApplication>
#include <QDialog>

namespace quoravel {

class LegendWindow : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(LegendWindow)

public:
  explicit LegendWindow(QWidget* parent);

  // Sizes the window to fit its frame into room (a screen's free area) and
  // centres it there.
  void PlaceWithin(const QRect& room);

protected:
  void showEvent(QShowEvent* event) override;

private:
  QSize wanted_;
  bool placed_ = false;
};

}  // namespace quoravel
