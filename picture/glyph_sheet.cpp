#include "picture/glyph_sheet.h"

#include <QChar>
#include <QColor>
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

// The day signs as the ring draws them, and at twice and four times that
// size, as a zoomed or full-screen window shows them.
constexpr TextStyle kLargeDaySignText{true, 2 * kDaySignRingText.points, false};
constexpr TextStyle kHugeDaySignText{true, 4 * kDaySignRingText.points, false};
// The Haab' band: a day number, and the month glyph 35 pixels to the right of
// the number's left edge and 9 pixels higher.
constexpr int kGlyphRight = 35;
constexpr int kNumberDown = 9;

constexpr int kMargin = 16;
constexpr int kHeading = 28;
constexpr int kLabelHeight = 18;

constexpr int kDayColumns = 4;
constexpr int kHugeSlot = 140;  // holds the 128-pixel sign
constexpr int kLargeSlot = 76;  // holds the 64-pixel sign
constexpr int kTurnSlot = 46;   // holds a 32-pixel sign at any angle
constexpr int kDayCellWidth =
    kHugeSlot + kLargeSlot + static_cast<int>(kSheetTurns.size()) * kTurnSlot + 8;
constexpr int kDayCellHeight = kLabelHeight + kHugeSlot;

constexpr int kMonthColumns = 7;
constexpr int kBandWidth = 84;
constexpr int kBandHeight = 52;
constexpr int kMonthCellWidth = kBandWidth + 6 + 2 * 36 + 16;
constexpr int kMonthCellHeight = kLabelHeight + 2 * 36 + 14;

constexpr int kSheetWidth =
    2 * kMargin + std::max(kDayColumns * kDayCellWidth, kMonthColumns * kMonthCellWidth);

int Rows(int count, int columns) { return (count + columns - 1) / columns; }

QPoint CellOrigin(int index, int columns, int width, int height, int top) {
  return {kMargin + (index % columns) * width, top + (index / columns) * height};
}

QFont LabelFont(int pixels, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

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
      canvas.SetFontAngle(static_cast<float>(kSheetTurns[k]));
      const QPointF centre(cell.x() + kHugeSlot + kLargeSlot + (k + 0.5) * kTurnSlot, middle);
      const QPoint at = TurnedAnchor(centre, PixelSizeOfPoints(kDaySignRingText.points), code, escapement);
      canvas.TextOut(at.x(), at.y(), text);
    }
  }
}

QRect BandOf(QPoint cell) { return {cell.x(), cell.y() + kLabelHeight, kBandWidth, kBandHeight}; }

QRect LargeBandOf(QPoint cell, const QImage& glyph) {
  return {cell.x() + kBandWidth + 6, cell.y() + kLabelHeight, 2 * glyph.width() + 8,
          2 * glyph.height() + 8};
}

void DrawMonths(Canvas& canvas, const std::array<QImage, kMonthGlyphs>& glyphs, int top) {
  canvas.SetBrushClear();
  SetTextStyle(canvas, kNumberRingText);
  canvas.SetCopyModeAnd();
  for (int month = 0; month < kMonthGlyphs; ++month) {
    const QPoint cell = CellOrigin(month, kMonthColumns, kMonthCellWidth, kMonthCellHeight, top);
    const QRect band = BandOf(cell);
    const int left = band.left() + 6;
    const int glyphTop = band.top() + (band.height() - glyphs[month].height()) / 2;
    canvas.TextOut(left, glyphTop + kNumberDown, QString::number(month));
    canvas.Draw(left + kGlyphRight, glyphTop, glyphs[month]);

    const QRect large = LargeBandOf(cell, glyphs[month]);
    canvas.Draw(large.left() + 4, large.top() + 4,
                glyphs[month].scaled(glyphs[month].size() * 2, Qt::IgnoreAspectRatio,
                                     Qt::FastTransformation));
  }
}

}  // namespace

QImage DrawGlyphSheet() {
  std::array<QImage, kMonthGlyphs> glyphs;
  for (int month = 0; month < kMonthGlyphs; ++month)
    glyphs[month] = LoadMonthGlyph(ResourceAssetBytes, month);

  const int dayTop = kMargin + kHeading;
  const int monthTop = dayTop + Rows(20, kDayColumns) * kDayCellHeight + kHeading;
  const int height = monthTop + Rows(kMonthGlyphs, kMonthColumns) * kMonthCellHeight + kMargin;
  QImage sheet(kSheetWidth, height, QImage::Format_RGB32);
  sheet.fill(Qt::white);

  {
    // Headings, names and the cream of the bands, before the canvas draws.
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(LabelFont(15, true));
    p.drawText(QPointF(kMargin, dayTop - 10),
               QStringLiteral("Day signs at 128 px and 64 px, and at the ring's 32 px turned "
                              "0, 30, 45, 90 and 180 degrees"));
    p.setFont(LabelFont(15, true));
    p.drawText(QPointF(kMargin, monthTop - 10),
               QStringLiteral("Month glyphs ANDed onto the Haab' band beside a day number, "
                              "at 1x and 2x"));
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
      p.fillRect(BandOf(cell), QColor::fromRgb(kHaabColour));
      p.fillRect(LargeBandOf(cell, glyphs[month]), QColor::fromRgb(kHaabColour));
    }
  }

  LabelCache labels;
  {
    Canvas canvas(sheet, labels);
    DrawDaySigns(canvas, dayTop);
    DrawMonths(canvas, glyphs, monthTop);
  }
  return sheet;
}

}  // namespace quoravel
