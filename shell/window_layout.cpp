#include "shell/window_layout.h"

#include <algorithm>

namespace quoravel {
namespace {

// Each control's place in the 984 x 705 strip.
constexpr std::array<QRect, kStripControls> kPlaces = {{
    {16, 16, 24, 14},   // kDayLabel "Tag"
    {56, 12, 57, 24},   // kDayEdit
    {128, 16, 40, 14},  // kMonthLabel "Monat"
    {176, 12, 57, 24},  // kMonthEdit
    {248, 16, 29, 14},  // kYearLabel "Jahr"
    {288, 12, 57, 24},  // kYearEdit
    {360, 10, 161, 25},  // kApplyDateButton
    {560, 10, 104, 25},  // kStepForwardButton
    {672, 10, 104, 25},  // kStepBackButton
    {816, 10, 97, 25},   // kSimulateButton
}};

constexpr int kMargin = 16;      // left of the first control of a row
constexpr int kRightMargin = 8;  // kept free right of the last
constexpr int kLabelGap = 4;     // a label from its field, at least
constexpr int kUnitGap = 8;      // between the units of a wrapped row

bool IsLabel(int i) { return i == kDayLabel || i == kMonthLabel || i == kYearLabel; }

int WidthOf(int i, const StripWidths& widths) { return std::max(kPlaces[i].width(), widths[i]); }

// The units that stay together on a row: a label with its field, or a button.
struct Unit {
  int first, last;
};
constexpr std::array<Unit, 7> kUnits = {{{kDayLabel, kDayEdit},
                                         {kMonthLabel, kMonthEdit},
                                         {kYearLabel, kYearEdit},
                                         {kApplyDateButton, kApplyDateButton},
                                         {kStepForwardButton, kStepForwardButton},
                                         {kStepBackButton, kStepBackButton},
                                         {kSimulateButton, kSimulateButton}}};

int UnitWidth(const Unit& unit, const StripWidths& widths) {
  if (unit.first == unit.last) return WidthOf(unit.first, widths);
  return WidthOf(unit.first, widths) + kLabelGap + WidthOf(unit.last, widths);
}

int RowTop(int row) { return row == 0 ? 0 : kStripRowHeight - 8 + (row - 1) * kStripRowStep; }

// One row, every control at its place or pushed right by wider ones before
// it, each keeping its gap to the one before.
std::array<QRect, kStripControls> OneRow(const StripWidths& widths) {
  std::array<QRect, kStripControls> row;
  int right = 0;  // just past the previous control
  for (int i = 0; i < kStripControls; ++i) {
    const QRect& place = kPlaces[i];
    int x = place.x();
    if (i > 0) {
      const int gap = IsLabel(i - 1) ? kLabelGap : place.x() - kPlaces[i - 1].right() - 1;
      x = std::max(x, right + gap);
    }
    row[i] = QRect(x, place.y(), WidthOf(i, widths), place.height());
    right = row[i].right() + 1;
  }
  return row;
}

// As many rows as it takes, units packed from the left.
std::array<QRect, kStripControls> Wrapped(int width, const StripWidths& widths, int& rows) {
  std::array<QRect, kStripControls> placed;
  int row = 0, x = kMargin;
  for (const Unit& unit : kUnits) {
    const int w = UnitWidth(unit, widths);
    if (x > kMargin && x + w > width - kRightMargin) {
      ++row;
      x = kMargin;
    }
    for (int i = unit.first; i <= unit.last; ++i) {
      placed[i] = QRect(x, kPlaces[i].y() + RowTop(row), WidthOf(i, widths), kPlaces[i].height());
      x += WidthOf(i, widths) + kLabelGap;
    }
    x += kUnitGap - kLabelGap;
  }
  rows = row + 1;
  return placed;
}

}  // namespace

WindowLayout LayoutFor(QSize client, const StripWidths& widths) {
  WindowLayout layout;
  layout.client = client;
  layout.controls = OneRow(widths);
  if (layout.controls[kSimulateButton].right() + 1 + kRightMargin > client.width()) {
    layout.controls = Wrapped(client.width(), widths, layout.rows);
  }
  const int strip = kStripRowHeight + (layout.rows - 1) * kStripRowStep;
  layout.strip = QRect(0, std::max(0, client.height() - strip), client.width(), strip);
  layout.paintBox = QRect(0, 0, client.width(), layout.strip.top());
  return layout;
}

int MinimumClientWidth(const StripWidths& widths) {
  int widest = 0;
  for (const Unit& unit : kUnits) widest = std::max(widest, UnitWidth(unit, widths));
  return kMargin + widest + kRightMargin;
}

QSize ClientSizeFor(QSize room) {
  return {std::clamp(room.width(), 1, kClientSize.width()), std::clamp(room.height(), 1, kClientSize.height())};
}

}  // namespace quoravel
