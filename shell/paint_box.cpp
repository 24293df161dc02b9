#include "shell/paint_box.h"

#include <QPainter>

namespace quoravel {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void PaintBox::showFrame(QImage frame) {
  frame_ = std::move(frame);
  if (!inPaintEvent_ && isVisible()) repaint();
}

void PaintBox::paintEvent(QPaintEvent*) {
  inPaintEvent_ = true;
  if ((frame_.isNull() || frame_.devicePixelRatio() != devicePixelRatioF()) && paintHandler_) {
    paintHandler_();
  }
  inPaintEvent_ = false;
  QPainter painter(this);
  if (frame_.isNull()) {
    painter.fillRect(rect(), Qt::white);
    return;
  }
  painter.drawImage(QPoint(0, 0), frame_);
}

}  // namespace quoravel
