#pragma once
// Where the main window's parts stand. The window's own size is 984 x 705:
// the picture above a 54-pixel control strip. On a screen too small for
// that, the window shrinks to the screen so its title bar and its controls
// stay reachable: the picture gets less room, and a strip narrower than its
// controls puts the step and simulation buttons on a second row.
#include <QRect>
#include <QSize>

namespace quoravel {

inline constexpr QSize kClientSize{984, 705};
inline constexpr int kStripRowHeight = 54;
inline constexpr int kSecondRowHeight = 40;

struct WindowLayout {
  QSize client;
  QRect paintBox;
  QRect strip;
  bool twoRows = false;
  // The three buttons that move to the second row, in strip coordinates.
  QRect btagplus, btagminus, bsimula;
};

// The client size that fits `room` (the screen's free area less the window
// frame), never larger than the window's own size.
QSize ClientSizeFor(QSize room);

WindowLayout LayoutFor(QSize client);

}  // namespace quoravel
