#pragma once
// No window larger than its screen: on a small screen at a large scale
// factor a window's controls may need more room than the screen offers;
// they are cut then, the window is not made larger than the screen.
#include <QSize>

class QWidget;

namespace quoravel {

// `wanted`, as the least size of `window`, held to its screen's free area.
QSize LeastSizeOnScreen(const QWidget& window, QSize wanted);

}  // namespace quoravel
