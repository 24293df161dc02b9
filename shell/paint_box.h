#pragma once
// The window's picture area. Its paint event hands a painter to the paint
// handler, which draws the picture of the calendar state: the platform's
// paint requests (update) and the handlers' immediate redraws (repaint) take
// the same path. It takes the focus when clicked or tabbed to, hands its
// keys to a key handler, and asks a hint handler what to name in a tooltip.
#include <QPointF>
#include <QString>
#include <QWidget>
#include <functional>

class QPainter;

namespace quoravel {

class PaintBox : public QWidget {
public:
  explicit PaintBox(QWidget* parent);

  void setPaintHandler(std::function<void(QPainter&)> handler) { paintHandler_ = std::move(handler); }
  // Returns whether it took the key.
  void setKeyHandler(std::function<bool(int key)> handler) { keyHandler_ = std::move(handler); }
  // What stands at a point (logical pixels of the box); empty for nothing.
  void setHintHandler(std::function<QString(QPointF)> handler) { hintHandler_ = std::move(handler); }
  // How many times the picture has been painted.
  int paintCount() const { return paintCount_; }

protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  std::function<void(QPainter&)> paintHandler_;
  std::function<bool(int)> keyHandler_;
  std::function<QString(QPointF)> hintHandler_;
  int paintCount_ = 0;
};

}  // namespace quoravel
