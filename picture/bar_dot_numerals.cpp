#include "picture/bar_dot_numerals.h"

#include <algorithm>

namespace quoravel {
namespace {

// Proportions of the box: a row of four dots fills its width less a small
// margin, and three bars under a row of dots fill most of its height.
constexpr qreal kDot = 0.18;       // dot diameter, of the width
constexpr qreal kDotGap = 0.07;    // between dots, of the width
constexpr qreal kBar = 0.16;       // bar thickness, of the height
constexpr qreal kBarGap = 0.08;    // between rows, of the height
constexpr qreal kBarWidth = 0.92;  // of the width

// The glyphs' frames lie within these font units of a 2048-unit em: x 38 to
// 1836 from the pen position, y 64 to 1934 above the baseline.
constexpr qreal kEm = 2048.0;
constexpr qreal kFrameLeft = 38.0, kFrameRight = 1836.0;
constexpr qreal kFrameBottom = 64.0, kFrameTop = 1934.0;

BarDotNumeral ShellOf(const QRectF& box) {
  BarDotNumeral zero;
  zero.strokeWidth = std::max<qreal>(1.0, box.height() / 16.0);
  const qreal w = box.width() * 0.9, h = box.height() * 0.55;
  const QRectF shell(box.center().x() - w / 2.0, box.center().y() - h / 2.0, w, h);
  zero.shell = shell;
  // The lip: a chord across the lower part of the oval, where the oval is
  // still 0.8 of its width wide.
  const qreal lipY = shell.top() + shell.height() * 0.8;
  const qreal lipHalf = w / 2.0 * 0.8;
  zero.shellLines.emplace_back(shell.center().x() - lipHalf, lipY, shell.center().x() + lipHalf, lipY);
  // Two ridges rising from the lip.
  for (const qreal at : {1.0 / 3.0, 2.0 / 3.0}) {
    const qreal x = shell.left() + w * at;
    zero.shellLines.emplace_back(x, lipY, x, shell.top() + shell.height() * 0.3);
  }
  return zero;
}

}  // namespace

BarDotNumeral BarDotNumeralOf(int digit, const QRectF& box) {
  if (digit == 0) return ShellOf(box);
  BarDotNumeral numeral;
  const int bars = digit / 5;
  const int dots = digit % 5;
  const qreal dot = box.width() * kDot;
  const qreal dotGap = box.width() * kDotGap;
  const qreal bar = box.height() * kBar;
  const qreal barGap = box.height() * kBarGap;

  // The dots' row over the bars, the whole stack centred in the box.
  const int rows = bars + (dots > 0 ? 1 : 0);
  const qreal stack = (dots > 0 ? dot : 0.0) + bars * bar + (rows - 1) * barGap;
  qreal y = box.center().y() - stack / 2.0;
  if (dots > 0) {
    const qreal row = dots * dot + (dots - 1) * dotGap;
    qreal x = box.center().x() - row / 2.0;
    for (int i = 0; i < dots; ++i, x += dot + dotGap) numeral.dots.emplace_back(x, y, dot, dot);
    y += dot + barGap;
  }
  const qreal barWidth = box.width() * kBarWidth;
  for (int i = 0; i < bars; ++i, y += bar + barGap) {
    numeral.bars.emplace_back(box.center().x() - barWidth / 2.0, y, barWidth, bar);
  }
  return numeral;
}

QRectF NumeralBoxOf(QPointF cellTopLeft, qreal ascent, qreal pixelSize) {
  const qreal unit = pixelSize / kEm;
  const qreal baseline = cellTopLeft.y() + ascent;
  return QRectF(QPointF(cellTopLeft.x() + kFrameLeft * unit, baseline - kFrameTop * unit),
                QPointF(cellTopLeft.x() + kFrameRight * unit, baseline - kFrameBottom * unit));
}

qreal NumeralFontPerFrame() { return kEm / (kFrameTop - kFrameBottom); }

BarDotInk InkOf(const BarDotNumeral& numeral) {
  BarDotInk ink;
  for (const QRectF& dot : numeral.dots) ink.filled.addEllipse(dot);
  for (const QRectF& bar : numeral.bars) ink.filled.addRoundedRect(bar, bar.height() / 3.0, bar.height() / 3.0);
  if (numeral.shell) ink.stroked.addEllipse(*numeral.shell);
  for (const QLineF& line : numeral.shellLines) {
    ink.stroked.moveTo(line.p1());
    ink.stroked.lineTo(line.p2());
  }
  ink.strokeWidth = numeral.strokeWidth;
  return ink;
}

}  // namespace quoravel
