/*
 * Renders one white image with three headed sections stacked top to bottom: every day sign at
 * several sizes and turns, every month glyph on its band and enlarged, and the program's icons.
 * DrawGlyphSheet first loads the month glyphs and icons and sizes the sheet from the cell
 * constants. A plain QPainter then draws headings, labels, the cream bands and the icons. That
 * painter's block closes before a Canvas is built over the same image to draw the signs and month
 * glyphs, so the glyph art lands on cream already painted.
 */
#include "picture/glyph_sheet.h"

#include <QChar>
#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "calendar/calendar_round.h"
#include "calendar/long_count.h"
#include "picture/canvas.h"
#include "picture/glyph_font.h"
#include "picture/label_cache.h"
#include "picture/month_glyphs.h"
#include "picture/ring_labels.h"
#include "picture/scene_colours.h"
#include "picture/text_styles.h"

namespace quoravel {
namespace {

// The day signs as the ring draws them, at twice and four times that size,
// as a zoomed or full-screen window shows them, and at half of it.
constexpr TextStyle kLargeDaySignText{true, 2 * kDaySignRingText.points, false};
constexpr TextStyle kHugeDaySignText{true, 4 * kDaySignRingText.points, false};
// Integer division: an odd point size of the ring loses its half point here.
constexpr TextStyle kSmallDaySignText{true, kDaySignRingText.points / 2, false};
// The Haab' band: a day number, and the month glyph 35 pixels to the right of
// the number's left edge and 9 pixels higher.
constexpr int kGlyphRight = 35;
// These are the offsets HaabLabelAt uses on the gear (number at anchor y + 9, glyph at anchor x +
// 35), so the band here shows the same layout.
constexpr int kNumberDown = 9;

constexpr int kMargin = 16;
constexpr int kHeading = 28;
constexpr int kLabelHeight = 18;

constexpr int kDayColumns = 4;
constexpr int kHugeSlot = 140;  // holds the 128-pixel sign
constexpr int kLargeSlot = 76;  // holds the 64-pixel sign
constexpr int kTurnSlot = 46;   // holds a 32-pixel sign at any angle
constexpr int kSmallSlot = 26;  // holds the 16-pixel sign
// With the five turns of kSheetTurns: 140 + 76 + 5 * 46 + 26 + 8 = 480 pixels per day cell.
constexpr int kDayCellWidth =
    kHugeSlot + kLargeSlot + static_cast<int>(kSheetTurns.size()) * kTurnSlot + kSmallSlot + 8;
// 18 + 140 = 158: the label row above the tallest slot.
constexpr int kDayCellHeight = kLabelHeight + kHugeSlot;

// A month glyph at its own size on a band beside its number, and its
// drawing at kMonthDrawingScale times that size on a band of its own.
constexpr int kMonthDrawingScale = 4;
constexpr int kMonthColumns = 7;
constexpr int kBandWidth = 84;
constexpr int kBandHeight = 52;
constexpr int kLargestMonth = 36;  // pixels, either way
// 84 + 6 + 4 * 36 + 8 + 12 = 254: the band, a gap, the enlarged drawing with its 8-pixel border,
// and spacing.
constexpr int kMonthCellWidth = kBandWidth + 6 + kMonthDrawingScale * kLargestMonth + 8 + 12;
constexpr int kMonthCellHeight = kLabelHeight + kMonthDrawingScale * kLargestMonth + 8 + 12;

constexpr int kIconGap = 24;
constexpr int kIconStripPadding = 16;

// The wider of the two grids sets the sheet's width: max(4 * 480, 7 * 254) = 1920, plus margins
// gives 1952.
constexpr int kSheetWidth =
    2 * kMargin + std::max(kDayColumns * kDayCellWidth, kMonthColumns * kMonthCellWidth);

// Rounds up, so a partly filled last row still counts: Rows(5, 4) = 2.
int Rows(int count, int columns) { return (count + columns - 1) / columns; }

// Cells fill row by row: index 5 with 4 columns is column 1 of row 1.
QPoint CellOrigin(int index, int columns, int width, int height, int top) {
  return {kMargin + (index % columns) * width, top + (index / columns) * height};
}

// Labels use a named text family rather than the glyph font, so names and code points read in an
// ordinary face.
QFont LabelFont(int pixels, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// The name is drawn bold at 12 px and the grey detail at 11 px, 8 pixels past the end of the
// name's measured advance, both on a baseline 13 pixels below the cell top.
void DrawLabel(QPainter& p, QPoint at, const QString& name, const QString& detail) {
  p.setPen(Qt::black);
  p.setFont(LabelFont(12, true));
  p.drawText(QPointF(at.x() + 2, at.y() + 13), name);
  const qreal nameWidth = QFontMetricsF(p.font()).horizontalAdvance(name);
  p.setPen(QColor(100, 100, 100));
  p.setFont(LabelFont(11, false));
  p.drawText(QPointF(at.x() + 10 + nameWidth, at.y() + 13), detail);
}

// Top-left anchor that puts the centre of a sign's ink at `centre` when the
// canvas draws it turned by `escapement` (tenths of a degree).
QPoint TurnedAnchor(QPointF centre, int pixels, char16_t code, std::int32_t escapement) {
  QFont font(GlyphFontFamily());
  font.setPixelSize(pixels);
  const QFontMetricsF metrics(font);
  // Ink centre relative to the top-left of the text's cell.
  const QPointF ink = metrics.boundingRect(QString(QChar(code))).center() +
                      QPointF(0, metrics.ascent());
  // The ink offset is turned about the anchor as the canvas will turn the text, and subtracting it
  // puts the ink centre on `centre`; at escapement 0 the anchor is simply centre minus ink.
  const QPointF turned = QTransform().rotate(ScreenRotationOf(escapement)).map(ink);
  return {static_cast<int>(std::lround(centre.x() - turned.x())),
          static_cast<int>(std::lround(centre.y() - turned.y()))};
}

void DrawDaySigns(Canvas& canvas, int top) {
  canvas.SetBrushClear();
  for (int sign = 0; sign < 20; ++sign) {
    const char16_t code = DaySignChar(sign);
    const QString text(QChar{code});
    const QPoint cell = CellOrigin(sign, kDayColumns, kDayCellWidth, kDayCellHeight, top);
    // All sizes share one middle line: 18 + 70 pixels below the cell top.
    const int middle = cell.y() + kLabelHeight + kHugeSlot / 2;

    SetTextStyle(canvas, kHugeDaySignText);
    const QPoint huge = TurnedAnchor(QPointF(cell.x() + kHugeSlot / 2.0, middle),
                                     PixelSizeOfPoints(kHugeDaySignText.points), code, 0);
    canvas.TextOut(huge.x(), huge.y(), text);

    SetTextStyle(canvas, kLargeDaySignText);
    const QPoint large = TurnedAnchor(QPointF(cell.x() + kHugeSlot + kLargeSlot / 2.0, middle),
                                      PixelSizeOfPoints(kLargeDaySignText.points), code, 0);
    canvas.TextOut(large.x(), large.y(), text);

    SetTextStyle(canvas, kDaySignRingText);
    for (std::size_t k = 0; k < kSheetTurns.size(); ++k) {
      const std::int32_t escapement = EscapementOf(kSheetTurns[k]);
      // The canvas takes the angle in degrees, while TurnedAnchor takes the same turn as an
      // escapement in tenths.
      canvas.SetFontAngle(static_cast<float>(kSheetTurns[k]));
      // Slot k is centred half a slot into its column: k = 0 gives cell x + 140 + 76 + 23 = x +
      // 239.
      const QPointF centre(cell.x() + kHugeSlot + kLargeSlot + (k + 0.5) * kTurnSlot, middle);
      const QPoint at = TurnedAnchor(centre, PixelSizeOfPoints(kDaySignRingText.points), code, escapement);
      canvas.TextOut(at.x(), at.y(), text);
    }

    SetTextStyle(canvas, kSmallDaySignText);
    // 446 pixels with five turns: where the turned slots end and the small slot begins.
    const int turnsEnd = kHugeSlot + kLargeSlot + static_cast<int>(kSheetTurns.size()) * kTurnSlot;
    const QPoint small = TurnedAnchor(QPointF(cell.x() + turnsEnd + kSmallSlot / 2.0, middle),
                                      PixelSizeOfPoints(kSmallDaySignText.points), code, 0);
    canvas.TextOut(small.x(), small.y(), text);
  }
}

QRect BandOf(QPoint cell) { return {cell.x(), cell.y() + kLabelHeight, kBandWidth, kBandHeight}; }

// Sized from the glyph itself, four times larger with a 4-pixel border on each side, so a 36-pixel
// glyph gives a 152-pixel band.
QRect LargeBandOf(QPoint cell, const QImage& glyph) {
  return {cell.x() + kBandWidth + 6, cell.y() + kLabelHeight, kMonthDrawingScale * glyph.width() + 8,
          kMonthDrawingScale * glyph.height() + 8};
}

void DrawMonths(Canvas& canvas, const std::array<QImage, kMonthGlyphs>& glyphs, int top) {
  canvas.SetBrushClear();
  SetTextStyle(canvas, kNumberRingText);
  // Set once for the whole loop: both the glyph and its enlarged drawing are combined with the
  // cream beneath rather than painted over it.
  canvas.SetCopyModeAnd();
  for (int month = 0; month < kMonthGlyphs; ++month) {
    const QPoint cell = CellOrigin(month, kMonthColumns, kMonthCellWidth, kMonthCellHeight, top);
    const QRect band = BandOf(cell);
    const int left = band.left() + 6;
    // Centres the glyph in the 52-pixel band: a 36-pixel glyph starts 8 pixels down.
    const int glyphTop = band.top() + (band.height() - glyphs[month].height()) / 2;
    canvas.TextOut(left, glyphTop + kNumberDown, QString::number(month));
    canvas.Draw(left + kGlyphRight, glyphTop, glyphs[month]);

    // The drawing the glyph is enlarged from, pixel for pixel.
    QImage drawing = EnlargedMonthGlyph(ResourceAssetBytes, month, glyphs[month], kMonthDrawingScale);
    // At ratio 1 the enlarged drawing is drawn pixel for pixel instead of being scaled.
    drawing.setDevicePixelRatio(1.0);
    const QRect large = LargeBandOf(cell, glyphs[month]);
    // Inset by 4 to sit inside the band's border.
    canvas.Draw(large.left() + 4, large.top() + 4, drawing);
  }
}

// The desktop icons the program carries, smallest first.
std::vector<QImage> ProgramIcons() {
  std::vector<QImage> icons;
  const QDir folder(QStringLiteral(":/icons"));
  for (const QString& name : folder.entryList({QStringLiteral("*.png")}, QDir::Files)) {
    QImage icon(folder.filePath(name));
    // Files that fail to load as images are skipped rather than shown blank.
    if (!icon.isNull()) icons.push_back(icon);
  }
  // std::sort is not stable, so icons of equal width may come in either order.
  std::sort(icons.begin(), icons.end(), [](const QImage& a, const QImage& b) { return a.width() < b.width(); });
  return icons;
}

// Counts a gap after every icon, the last included, so the strip ends with 24 spare pixels; no
// icons give 0.
int IconsWidth(const std::vector<QImage>& icons) {
  int width = 0;
  for (const QImage& icon : icons) width += icon.width() + kIconGap;
  return width;
}

int IconsHeight(const std::vector<QImage>& icons) {
  int height = 0;
  for (const QImage& icon : icons) height = std::max(height, icon.height());
  return height;
}

// Each icon on light ground and on dark, as panels and title bars show it,
// bottoms aligned, with its size beneath.
void DrawIcons(QPainter& p, const std::vector<QImage>& icons, int top) {
  const int height = IconsHeight(icons);
  const int stripHeight = height + 2 * kIconStripPadding;
  const int width = IconsWidth(icons) + 2 * kIconStripPadding;
  const QColor grounds[] = {QColor(240, 240, 240), QColor(48, 48, 48)};
  for (int g = 0; g < 2; ++g) {
    // The dark strip starts 8 pixels below the light one.
    const int stripTop = top + g * (stripHeight + 8);
    p.fillRect(QRect(kMargin, stripTop, width, stripHeight), grounds[g]);
    int x = kMargin + kIconStripPadding;
    for (const QImage& icon : icons) {
      // The y offset of height minus the icon's own height aligns all bottoms on the tallest
      // icon's.
      p.drawImage(QPoint(x, stripTop + kIconStripPadding + height - icon.height()), icon);
      x += icon.width() + kIconGap;
    }
  }
  p.setPen(QColor(100, 100, 100));
  p.setFont(LabelFont(11, false));
  int x = kMargin + kIconStripPadding;
  // Size labels go once, below both strips, at the same x positions as the icons.
  const int labelTop = top + 2 * (stripHeight + 8) + 13;
  for (const QImage& icon : icons) {
    p.drawText(QPointF(x, labelTop), QStringLiteral("%1 px").arg(icon.width()));
    x += icon.width() + kIconGap;
  }
}

}  // namespace

// The month glyphs are loaded before anything is drawn, so a failed load throws before the sheet
// exists.
QImage DrawGlyphSheet() {
  std::array<QImage, kMonthGlyphs> glyphs;
  for (int month = 0; month < kMonthGlyphs; ++month)
    glyphs[month] = LoadMonthGlyph(ResourceAssetBytes, month);
  const std::vector<QImage> icons = ProgramIcons();

  const int dayTop = kMargin + kHeading;
  // dayTop is 16 + 28 = 44, and five rows of 158-pixel cells plus a heading put monthTop at 44 +
  // 790 + 28 = 862.
  const int monthTop = dayTop + Rows(20, kDayColumns) * kDayCellHeight + kHeading;
  const int iconTop = monthTop + Rows(kMonthGlyphs, kMonthColumns) * kMonthCellHeight + kHeading;
  // Two strips, each the tallest icon plus 32 of padding and an 8-pixel gap, then a label row.
  const int iconsHeight = 2 * (IconsHeight(icons) + 2 * kIconStripPadding + 8) + kLabelHeight;
  const int height = iconTop + iconsHeight + kMargin;
  QImage sheet(kSheetWidth, height, QImage::Format_RGB32);
  sheet.fill(Qt::white);

  {
    // Headings, names and the cream of the bands, before the canvas draws.
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(LabelFont(15, true));
    p.drawText(QPointF(kMargin, dayTop - 10),
               QStringLiteral("Day signs at 128 px and 64 px, at the ring's 32 px turned "
                              "0, 30, 45, 90 and 180 degrees, and at 16 px"));
    p.setFont(LabelFont(15, true));
    p.drawText(QPointF(kMargin, monthTop - 10),
               QStringLiteral("Month glyphs ANDed onto the Haab' band beside a day number at 1x, "
                              "and the drawing they are enlarged from at 4x"));
    p.drawText(QPointF(kMargin, iconTop - 10), QStringLiteral("The program's icon at every size it carries"));
    for (int sign = 0; sign < 20; ++sign) {
      const char16_t code = DaySignChar(sign);
      DrawLabel(p, CellOrigin(sign, kDayColumns, kDayCellWidth, kDayCellHeight, dayTop),
                QString::fromLatin1(TzolkinNames[sign]),
                QStringLiteral("U+%1").arg(static_cast<int>(code), 4, 16, QLatin1Char('0')).toUpper());
    }
    for (int month = 0; month < kMonthGlyphs; ++month) {
      const QPoint cell =
          CellOrigin(month, kMonthColumns, kMonthCellWidth, kMonthCellHeight, monthTop);
      DrawLabel(p, cell, QString::fromLatin1(HaabNames[month]), MonthGlyphName(month));
      // The cream must be painted here, before DrawMonths, because the AND copy mode combines each
      // glyph with whatever lies beneath it.
      p.fillRect(BandOf(cell), QColor::fromRgb(kHaabColour));
      p.fillRect(LargeBandOf(cell, glyphs[month]), QColor::fromRgb(kHaabColour));
    }
    DrawIcons(p, icons, iconTop);
  }

  // Declared outside the block so it lives at least as long as the canvas built on it.
  LabelCache labels;
  {
    Canvas canvas(sheet, labels);
    DrawDaySigns(canvas, dayTop);
    DrawMonths(canvas, glyphs, monthTop);
  }
  return sheet;
}

}  // namespace quoravel
