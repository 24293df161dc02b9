#pragma once
// The legend: the twenty day signs and the nineteen months as the picture
// draws them, large enough to read, with both spellings of each name; how
// to read the gears; and the window's keys.
#include <QCoreApplication>
#include <QDialog>
#include <memory>

namespace quoravel {

class WindowPlacement;

class LegendWindow : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(LegendWindow)

public:
  explicit LegendWindow(QWidget* parent);
  ~LegendWindow() override;

  // Sizes the window to fit its frame into room (a screen's free area) and
  // centres it there.
  void PlaceWithin(const QRect& room);

  void setVisible(bool visible) override;

private:
  std::unique_ptr<WindowPlacement> placement_;
};

}  // namespace quoravel
