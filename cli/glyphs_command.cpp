// quoravel-cli glyphs --png FILE: a contact sheet of the program's glyph art.
// The twenty day signs of the glyph font and the nineteen month glyphs, each
// at the size the picture draws them and at twice that, labelled, so the art
// can be reviewed at a glance. Runs without a display.
#include <QChar>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "calendar/calendar_round.h"
#include "calendar/long_count.h"
#include "cli/commands.h"
#include "cli/offscreen_gui.h"
#include "shell/glyph_font.h"

namespace quoravel::cli {

namespace {

// The picture draws the day-sign ring at 24 pt, which is 32 pixels at 96 dpi.
constexpr int kGlyphPixels = 32;
constexpr int kColumns = 10;
constexpr int kCellWidth = 124;
constexpr int kDayCellHeight = 138;
constexpr int kMonthCellHeight = 112;
constexpr int kMargin = 16;
constexpr int kHeading = 30;

std::string ParsePngPath(Args args) {
  if (args.size() != 2 || std::strcmp(args[0], "--png") != 0)
    throw CliError("expected --png FILE");
  if (args[1][0] == '\0') throw CliError("--png needs a file name");
  return args[1];
}

QFont LabelFont(int pixels, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QFont GlyphFont(int pixels) {
  QFont font(QString::fromLatin1(kGlyphFontFamily));
  font.setPixelSize(pixels);
  return font;
}

// Draws one character of the glyph font with the top of its line box at top.
void DrawGlyph(QPainter& p, int left, int top, int pixels, char16_t code) {
  const QFont font = GlyphFont(pixels);
  p.setFont(font);
  p.drawText(QPointF(left, top + QFontMetrics(font).ascent()), QString(QChar(code)));
}

void DrawLabel(QPainter& p, QRect cell, int top, const QString& first, const QString& second) {
  p.setPen(Qt::black);
  p.setFont(LabelFont(12, true));
  p.drawText(QRect(cell.left(), top, cell.width(), 16), Qt::AlignHCenter, first);
  p.setFont(LabelFont(11, false));
  p.setPen(QColor(90, 90, 90));
  p.drawText(QRect(cell.left(), top + 15, cell.width(), 16), Qt::AlignHCenter, second);
  p.setPen(Qt::black);
}

QRect CellRect(int index, int top, int height) {
  return QRect(kMargin + (index % kColumns) * kCellWidth, top + (index / kColumns) * height,
               kCellWidth, height);
}

void DrawDaySigns(QPainter& p, int top) {
  for (int sign = 0; sign < 20; ++sign) {
    const char16_t code = MayaDigitChar((20 - sign) % 20);
    const QRect cell = CellRect(sign, top, kDayCellHeight);
    p.fillRect(cell.adjusted(2, 2, -2, -2), QColor(248, 248, 244));
    DrawGlyph(p, cell.left() + 6, cell.top() + 20, kGlyphPixels, code);
    DrawGlyph(p, cell.left() + 50, cell.top() + 4, 2 * kGlyphPixels, code);
    const QString codeText =
        QStringLiteral("U+%1").arg(static_cast<int>(code), 4, 16, QLatin1Char('0')).toUpper();
    DrawLabel(p, cell, cell.top() + 88, QString::fromLatin1(TzolkinNames[sign].data(),
                                                            TzolkinNames[sign].size()),
              codeText);
  }
}

void DrawMonths(QPainter& p, int top) {
  for (int month = 0; month < 19; ++month) {
    const QRect cell = CellRect(month, top, kMonthCellHeight);
    p.fillRect(cell.adjusted(2, 2, -2, -2), QColor(255, 255, 224));
    const QString asset = QStringLiteral("M_%1").arg(month + 1);
    const QImage glyph(QStringLiteral(":/") + asset);
    if (glyph.isNull()) throw CliError("the month glyph " + asset.toStdString() + " is missing");
    // Combined by bitwise AND, as the picture draws them on the Haab' band.
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p.drawImage(QPoint(cell.left() + 8, cell.top() + 8), glyph);
    p.drawImage(QRect(cell.left() + 48, cell.top() + 6, 2 * glyph.width(), 2 * glyph.height()),
                glyph);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    DrawLabel(p, cell, cell.top() + 80,
              QString::fromLatin1(HaabNames[month].data(), HaabNames[month].size()), asset);
  }
}

QImage ContactSheet() {
  const int dayRows = (20 + kColumns - 1) / kColumns;
  const int monthRows = (19 + kColumns - 1) / kColumns;
  const int dayTop = kMargin + kHeading;
  const int monthTop = dayTop + dayRows * kDayCellHeight + kHeading;
  QImage sheet(2 * kMargin + kColumns * kCellWidth, monthTop + monthRows * kMonthCellHeight + kMargin,
               QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing);
  p.setFont(LabelFont(16, true));
  p.drawText(kMargin, dayTop - 10,
             QStringLiteral("Day signs: glyph font %1 at %2 px and %3 px")
                 .arg(QString::fromLatin1(kGlyphFontFamily))
                 .arg(kGlyphPixels)
                 .arg(2 * kGlyphPixels));
  DrawDaySigns(p, dayTop);
  p.setFont(LabelFont(16, true));
  p.drawText(kMargin, monthTop - 10,
             QStringLiteral("Month glyphs on the Haab' band colour, at 1x and 2x"));
  DrawMonths(p, monthTop);
  return sheet;
}

}  // namespace

int RunGlyphs(Args args) {
  const std::string path = ParsePngPath(args);
  const std::unique_ptr<QGuiApplication> app = StartOffscreenGui();
  EnsureGlyphFont();
  const QImage sheet = ContactSheet();
  if (!sheet.save(QString::fromStdString(path), "PNG"))
    throw CliError("cannot write '" + path + "'");
  RemoveGlyphFont();
  std::printf("%s\n", path.c_str());
  return 0;
}

}  // namespace quoravel::cli
