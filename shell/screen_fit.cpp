#include "shell/screen_fit.h"

#include <QScreen>
#include <QWidget>

namespace quoravel {

QSize LeastSizeOnScreen(const QWidget& window, QSize wanted) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return wanted;
  return wanted.boundedTo(screen->availableGeometry().size());
}

}  // namespace quoravel
