/*
 * A widget that hands its painting, tooltips, wheel turns and left-button drags to callbacks set
 * from outside. Each paint counts itself, runs the paint handler and, while the box has the focus,
 * adds a highlight frame; focus changes request a repaint so that frame appears and disappears.
 * Without a wheel handler the wheel goes to QWidget; the tooltip event goes there without a hint
 * handler.
 */
#include "shell/paint_box.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>
#include <QToolTip>

namespace quoravel {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
  // Qt does not clear the background before painting, so the paint handler is expected to cover
  // every pixel.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

bool PaintBox::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && hintHandler_) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString hint = hintHandler_(help->pos());
    if (hint.isEmpty()) {
      QToolTip::hideText();
    } else {
      // Shown until the pointer leaves the few pixels around where it rests.
      QToolTip::showText(help->globalPos(), hint, this, QRect(help->pos() - QPoint(4, 4), QSize(9, 9)));
    }
    // Returning true marks the tooltip event as handled, so QWidget shows no tooltip of its own.
    return true;
  }
  return QWidget::event(event);
}

void PaintBox::paintEvent(QPaintEvent*) {
  ++paintCount_;
  QPainter painter(this);
  if (paintHandler_) paintHandler_(painter);
  if (hasFocus()) {
    // The picture takes keys now: a frame in the highlight colour says so.
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
}

void PaintBox::focusInEvent(QFocusEvent* event) {
  update();
  QWidget::focusInEvent(event);
}

void PaintBox::focusOutEvent(QFocusEvent* event) {
  update();
  QWidget::focusOutEvent(event);
}

void PaintBox::wheelEvent(QWheelEvent* event) {
  if (!wheelHandler_) return QWidget::wheelEvent(event);
  wheelHandler_(event->position(), event->angleDelta(), event->modifiers());
  event->accept();
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dragFrom_ = event->position();
  QWidget::mousePressEvent(event);
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
  if (dragFrom_ && (event->buttons() & Qt::LeftButton) && dragHandler_) {
    const QPointF shift = event->position() - *dragFrom_;
    // The start moves with every move event, so each shift is the step since the previous one, not
    // since the press.
    dragFrom_ = event->position();
    dragHandler_(shift);
  }
  QWidget::mouseMoveEvent(event);
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dragFrom_.reset();
  QWidget::mouseReleaseEvent(event);
}

}  // namespace quoravel
