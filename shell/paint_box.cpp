#include "shell/paint_box.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>

namespace quoravel {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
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

void PaintBox::keyPressEvent(QKeyEvent* event) {
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (plain && keyHandler_ && keyHandler_(event->key())) return;
  QWidget::keyPressEvent(event);
}

void PaintBox::focusInEvent(QFocusEvent* event) {
  update();
  QWidget::focusInEvent(event);
}

void PaintBox::focusOutEvent(QFocusEvent* event) {
  update();
  QWidget::focusOutEvent(event);
}

}  // namespace quoravel
