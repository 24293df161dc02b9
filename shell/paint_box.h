#pragma once
// The window's picture area. Its paint event hands a painter to the paint
// handler, which draws the picture of the calendar state: the platform's
// paint requests (update) and the handlers' immediate redraws (repaint) take
// the same path.
#include <QWidget>
#include <functional>

class QPainter;

namespace quoravel {

class PaintBox : public QWidget {
public:
  explicit PaintBox(QWidget* parent);

  void setPaintHandler(std::function<void(QPainter&)> handler) { paintHandler_ = std::move(handler); }
  // How many times the picture has been painted.
  int paintCount() const { return paintCount_; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  std::function<void(QPainter&)> paintHandler_;
  int paintCount_ = 0;
};

}  // namespace quoravel
