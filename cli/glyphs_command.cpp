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
#include "cli/output.h"
#include "cli/png_output.h"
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

constexpr OptionDescription kOptions[] = {
    {"png", "FILE", "the PNG file to write; - writes the PNG to standard output (required)"},
};

std::string ParsePngPath(const CommandLine& line) {
  const auto png = line.Value("png");
  if (!png) throw UsageError("--png FILE is required");
  if (png->empty()) throw UsageError("--png needs a file name");
  return *png;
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

int RunGlyphs(const CommandLine& line, Output& out) {
  const std::string path = ParsePngPath(line);
  const std::unique_ptr<QGuiApplication> app = StartOffscreenGui();
  EnsureGlyphFont();
  const QImage sheet = ContactSheet();
  RemoveGlyphFont();
  WritePng(sheet, path, out);
  if (path != kPngToStandardOutput) {
    out.Put(path);
    out.Put('\n');
  }
  return 0;
}

const CommandDescription kGlyphsCommand = {
    "glyphs",
    "glyphs --png FILE",
    "contact sheet of the day signs and month glyphs",
    "Draws every day sign of the glyph font and every month glyph, each at the\n"
    "size the picture draws it and at twice that, labelled, and writes the\n"
    "sheet as PNG; prints the file's name.\n",
    {},
    kOptions,
    0,
    0,
    "glyphs --png sheet.png",
    RunGlyphs,
};

}  // namespace quoravel::cli
