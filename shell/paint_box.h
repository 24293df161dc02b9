#pragma once
// The window's picture area. Its paint event hands a painter to the paint
// handler, which draws the picture of the calendar state: the platform's
// paint requests (update) and the handlers' immediate redraws (repaint) take
// the same path. It takes the focus when clicked or tabbed to, hands its
// keys to a key handler, its wheel and drags to handlers of their own, and
// asks a hint handler what to name in a tooltip.
#include <QPointF>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QPainter;

namespace quoravel {

class PaintBox : public QWidget {
public:
  explicit PaintBox(QWidget* parent);

  void setPaintHandler(std::function<void(QPainter&)> handler) { paintHandler_ = std::move(handler); }
  // What stands at a point (logical pixels of the box); empty for nothing.
  void setHintHandler(std::function<QString(QPointF)> handler) { hintHandler_ = std::move(handler); }
  // The wheel turned at a point (logical pixels) by `degrees` (eighths of a
  // degree, as Qt counts them) with the modifiers held.
  void setWheelHandler(std::function<void(QPointF at, QPoint eighths, Qt::KeyboardModifiers)> handler) {
    wheelHandler_ = std::move(handler);
  }
  // The picture dragged with the left button by a shift in logical pixels.
  void setDragHandler(std::function<void(QPointF shift)> handler) { dragHandler_ = std::move(handler); }
  // How many times the picture has been painted.
  int paintCount() const { return paintCount_; }

protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  std::function<void(QPainter&)> paintHandler_;
  std::function<QString(QPointF)> hintHandler_;
  std::function<void(QPointF, QPoint, Qt::KeyboardModifiers)> wheelHandler_;
  std::function<void(QPointF)> dragHandler_;
  std::optional<QPointF> dragFrom_;
  int paintCount_ = 0;
};

}  // namespace quoravel
