#include "shell/paint_box.h"

#include <QPainter>

namespace quoravel {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void PaintBox::paintEvent(QPaintEvent*) {
  ++paintCount_;
  QPainter painter(this);
  if (paintHandler_) paintHandler_(painter);
}

}  // namespace quoravel
