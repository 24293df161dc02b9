#pragma once
// Where the main window's parts stand. The window's own size is 984 x 705:
// the picture above a 54-pixel control strip, every control where it has
// always stood. Wider captions (another language) push what follows them to
// the right; a window too narrow for one row wraps the strip into as many
// rows as it needs, each control whole. The picture takes what is left.
#include <QRect>
#include <QSize>
#include <array>

namespace quoravel {

inline constexpr QSize kClientSize{984, 705};
inline constexpr int kStripRowHeight = 54;
inline constexpr int kStripRowStep = 40;  // each further row
// The least height the picture keeps when the window is made small.
inline constexpr int kMinPictureHeight = 40;

// The strip's controls, left to right.
enum StripControl {
  kDayLabel,
  kDayEdit,
  kMonthLabel,
  kMonthEdit,
  kYearLabel,
  kYearEdit,
  kApplyDateButton,
  kStepForwardButton,
  kStepBackButton,
  kSimulateButton,
  kStripControls
};

// The width each control's text asks for (a label's or a button's size
// hint); a control is never narrower than its place in the 984 x 705 strip.
using StripWidths = std::array<int, kStripControls>;

struct WindowLayout {
  QSize client;
  QRect paintBox;
  QRect strip;
  int rows = 1;
  std::array<QRect, kStripControls> controls;  // in strip coordinates
};

WindowLayout LayoutFor(QSize client, const StripWidths& widths);

// The narrowest client that still shows every control whole.
int MinimumClientWidth(const StripWidths& widths);

// The client size for a free area `room` (the screen's less the window
// frame): the window's own size where it fits, else as much as there is.
QSize ClientSizeFor(QSize room);

}  // namespace quoravel
