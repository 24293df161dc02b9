#include "shell/window_layout.h"

#include <algorithm>

namespace quoravel {
namespace {

// The buttons on the strip's one row.
constexpr QRect kTagPlus{560, 10, 104, 25};
constexpr QRect kTagMinus{672, 10, 104, 25};
constexpr QRect kSimula{816, 10, 97, 25};
// The rightmost control's right edge plus the strip's left margin.
constexpr int kOneRowWidth = 913 + 16;
constexpr int kSecondRowTop = kStripRowHeight + 2;

}  // namespace

QSize ClientSizeFor(QSize room) {
  return {std::clamp(room.width(), 1, kClientSize.width()),
          std::clamp(room.height(), 1, kClientSize.height())};
}

WindowLayout LayoutFor(QSize client) {
  WindowLayout layout;
  layout.client = client;
  layout.twoRows = client.width() < kOneRowWidth;
  const int strip = kStripRowHeight + (layout.twoRows ? kSecondRowHeight : 0);
  layout.strip = QRect(0, std::max(0, client.height() - strip), client.width(), strip);
  layout.paintBox = QRect(0, 0, client.width(), layout.strip.top());
  if (layout.twoRows) {
    layout.btagplus = QRect(16, kSecondRowTop, kTagPlus.width(), kTagPlus.height());
    layout.btagminus = QRect(128, kSecondRowTop, kTagMinus.width(), kTagMinus.height());
    layout.bsimula = QRect(240, kSecondRowTop, kSimula.width(), kSimula.height());
  } else {
    layout.btagplus = kTagPlus;
    layout.btagminus = kTagMinus;
    layout.bsimula = kSimula;
  }
  return layout;
}

}  // namespace quoravel
