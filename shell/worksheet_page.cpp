/*
 * Lays out and draws the worksheet pages. WorksheetPagePlacesOf divides the printable page into a
 * title band and a grid of cells, each with a name line, the picture and four task boxes, all
 * measured in lines of the task text. DrawWorksheets walks the days page by page, one pass for the
 * pupils' pages and, when answers are chosen, a second answered pass, and DrawSheet fills each
 * cell. The picture is rendered by Scene to an image no finer than kWorksheetPixelsPerInch, and
 * names and blank read-out boxes are drawn over it as text and lines. WorksheetsPdf runs the same
 * drawing into a QPdfWriter on a memory buffer.
 */
#include "shell/worksheet_page.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "calendar/calendar_round.h"
#include "picture/label_cache.h"
#include "picture/picture_fit.h"
#include "picture/picture_map.h"
#include "picture/read_outs.h"
#include "picture/ring_labels.h"
#include "picture/scene.h"
#include "picture/text_styles.h"

namespace quoravel {
namespace {

// Gives the sheet's texts tr() under one translation context of this name.
struct WorksheetText {
  Q_DECLARE_TR_FUNCTIONS(WorksheetText)
};

// The sheet's parts in lines of its task text: the name line, the gaps,
// and each task's two lines of question and its answer line.
constexpr double kNameLines = 2.0;
constexpr double kGapLines = 1.0;
// Of these 4.2 lines, DrawSheet gives the question a box 2.6 lines high and sets the answer line
// half a line above the task's bottom.
constexpr double kTaskLines = 4.2;

// A page's title in letters this share of its height.
constexpr double kTitleShare = 0.022;

}  // namespace

WorksheetPagePlaces WorksheetPagePlacesOf(QSizeF page, int perPage) {
  WorksheetPagePlaces places;
  const double titleHeight = page.height() * kTitleShare;
  places.title = QRectF(0, 0, page.width(), titleHeight * 1.6);
  const double top = places.title.bottom() + titleHeight * 0.6;
  const bool wide = page.width() > page.height();
  // Two columns for four days, or for two on a wide page; otherwise one column, with rows taking
  // the rest.
  const int columns = perPage == 4 || (perPage == 2 && wide) ? 2 : 1;
  const int rows = perPage / columns;
  const double gap = titleHeight;  // between sheets
  const double cellWidth = (page.width() - (columns - 1) * gap) / columns;
  const double cellHeight = (page.height() - top - (rows - 1) * gap) / rows;
  // Letters such that the tasks take about a third of an upright A4 sheet.
  const double text = std::min(cellHeight / 70.0, cellWidth / 45.0);
  // Example: an upright page 2100 × 2970 with two days. The title is 65.34 high, the band 104.54
  // and the cells start at 143.75. In one column of two rows, a cell is 2100 × 1380.46, so text =
  // min(19.72, 46.67) = 19.72 and the height decides.
  places.textHeight = text;
  const double ratio = double(kPictureSize.height()) / kPictureSize.width();
  for (int k = 0; k < perPage; ++k) {
    // Cells in reading order: column k % columns and row k / columns, so with four days k = 3
    // lands in the second column of the second row.
    const QPointF cell((k % columns) * (cellWidth + gap), top + (k / columns) * (cellHeight + gap));
    SheetPlaces sheet;
    sheet.nameLine = QRectF(cell, QSizeF(cellWidth, kNameLines * text));
    const double tasksHeight = kWorksheetTasks * kTaskLines * text;
    // What the cell leaves for the picture after the name line, the two gaps and the four task
    // boxes. In the example that is 1380.46 − 39.44 − 39.44 − 331.3 = 970.28.
    const double room = cellHeight - sheet.nameLine.height() - 2 * kGapLines * text - tasksHeight;
    // The picture takes the whole room unless the cell's width is narrower. It is clamped at zero,
    // so a cell too small for its texts gets an empty picture instead of a negative size.
    const double pictureWidth = std::max(0.0, std::min(cellWidth, room / ratio));
    sheet.picture = QRectF(cell.x() + (cellWidth - pictureWidth) / 2.0, sheet.nameLine.bottom() + kGapLines * text,
                           pictureWidth, pictureWidth * ratio);
    double y = sheet.picture.bottom() + kGapLines * text;
    for (QRectF& task : sheet.tasks) {
      task = QRectF(cell.x(), y, cellWidth, kTaskLines * text);
      // The tasks follow one another without gaps; when the width limited the picture, what is
      // left of the cell below them stays blank.
      y = task.bottom();
    }
    places.sheets.push_back(sheet);
  }
  return places;
}

namespace {

// Days a page as drawn: 2 or 4 as chosen, else 1.
int PerPageOf(const WorksheetChoices& choices) {
  // Any other value, such as 0 or 3, draws one day a page, which also keeps the divisions in
  // WorksheetPageCount and DrawWorksheets away from zero.
  return choices.perPage == 2 || choices.perPage == 4 ? choices.perPage : 1;
}

}  // namespace

int WorksheetPageCount(int days, const WorksheetChoices& choices) {
  const int perPage = PerPageOf(choices);
  // Rounded up: 5 days at 2 a page take 3 pages, and 6 with answer pages. A reference sheet never
  // doubles, whatever answers holds.
  const int pages = (days + perPage - 1) / perPage;
  return choices.answers && !choices.reference ? 2 * pages : pages;
}

std::array<QString, kWorksheetTasks> WorksheetAnswersOf(const CivilDate& day) {
  // The answers come from the same SetCalendarDate and ReadOutsOf path as the picture's read-outs,
  // so sheet and answer page agree. The Long Count digits are joined with dots, and the date uses
  // the default locale's long form.
  CalendarState state;
  SetCalendarDate(state, day.year, day.month, day.day);
  const ReadOuts readOuts = ReadOutsOf(state);
  QStringList digits;
  for (const std::int32_t digit : readOuts.glyphDigits) digits << QString::number(digit);
  const QDate date(day.year, static_cast<int>(day.month), static_cast<int>(day.day));
  return {QStringLiteral("%1 %2").arg(state.TzolkinNumber).arg(QString::fromLatin1(TzolkinNames[state.TzolkinSign])),
          QStringLiteral("%1 %2").arg(state.HaabDay).arg(QString::fromLatin1(HaabNames[state.HaabMonth])),
          digits.join(QLatin1Char('.')), QLocale().toString(date, QLocale::LongFormat)};
}

namespace {

QFont TextFont(double height, bool bold = false) {
  QFont font(QString::fromLatin1(kTextFontFamily));
  // Rounded to whole pixels, and at least 1 so very small cells still get a valid size.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(height))));
  font.setBold(bold);
  return font;
}

// The names and their leaders, as text and lines on the page, where the
// picture's pixels would lose them to a reader of the file.
void DrawNames(QPainter& painter, const QRectF& target, std::span<const PictureItem> items) {
  painter.save();
  painter.translate(target.topLeft());
  // Maps the picture's own coordinates onto the target, so items from PictureItemsOf land where
  // the image shows them.
  painter.scale(target.width() / kPictureSize.width(), target.height() / kPictureSize.height());
  painter.setPen(QPen(Qt::black, 0.75));
  for (const PictureItem& item : items) {
    if (item.kind != PictureItemKind::SignName && item.kind != PictureItemKind::MonthName) continue;
    if (!item.leader.isNull()) painter.drawLine(item.leader);
    const QFont font = FontOf(item.style);
    painter.save();
    painter.setFont(font);
    painter.translate(item.anchor.x, item.anchor.y);
    // Each name is turned by its item's angle about its anchor and drawn one ascent below it, so
    // the anchor is the top left of the letters.
    painter.rotate(ScreenRotationOf(EscapementOf(item.degrees)));
    painter.drawText(QPointF(0, QFontMetricsF(font).ascent()), item.text);
    painter.restore();
  }
  painter.restore();
}

// White boxes where the read-outs stand, each with its caption and a line
// to write on; the Long Count's box holds its glyph line too.
void DrawBlankReadOuts(QPainter& painter, const QRectF& target, std::span<const PictureItem> items) {
  QRectF tzolkin, haab, date, longCount;
  for (const PictureItem& item : items) {
    const QRectF area = item.area.boundingRect();
    switch (item.kind) {
      case PictureItemKind::TzolkinReadOut: tzolkin = area; break;
      case PictureItemKind::HaabReadOut: haab = area; break;
      case PictureItemKind::DateReadOut: date = area; break;
      case PictureItemKind::LongCountReadOut:
      // The Long Count's read-out and its glyph line are united into one box.
      case PictureItemKind::LongCountGlyph: longCount |= area; break;
      default: break;
    }
  }
  const std::pair<QRectF, QString> boxes[] = {
      {tzolkin, WorksheetText::tr("Tzolk'in")},
      {haab, WorksheetText::tr("Haab'")},
      {date, WorksheetText::tr("Gregorianisches Datum")},
      {longCount, WorksheetText::tr("Lange Zählung")},
  };
  painter.save();
  painter.translate(target.topLeft());
  painter.scale(target.width() / kPictureSize.width(), target.height() / kPictureSize.height());
  painter.setFont(TextFont(9));
  for (const auto& [area, caption] : boxes) {
    // The box reaches 4 picture units past the area on each side and 6 above it, which leaves room
    // for the caption.
    const QRectF box = area.adjusted(-4, -6, 4, 4);
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    painter.drawText(box.adjusted(4, 2, -4, -2), Qt::AlignLeft | Qt::AlignTop, caption);
    const double y = box.bottom() - 4;
    painter.drawLine(QPointF(box.left() + 4, y), QPointF(box.right() - 4, y));
  }
  painter.restore();
}

void DrawPicture(QPainter& painter, const QRectF& target, const CalendarState& state, const WorksheetChoices& choices,
                 bool readOuts, int resolution) {
  PictureStyle style;
  style.print = !choices.colour;
  style.numerals = choices.numerals;
  Scene scene;
  scene.SetStyle(style);
  // Device units per picture unit, capped so the image is no finer than kWorksheetPixelsPerInch.
  // On a 1200 dpi printer the factor 300/1200 = 0.25 shrinks the pixels; at 300 dpi or less it
  // stays 1. max(1, ·) keeps a zero resolution out of the division.
  const double ratio = target.width() / kPictureSize.width() *
                       std::min(1.0, double(kWorksheetPixelsPerInch) / std::max(1, resolution));
  const QSize pixels(qRound(kPictureSize.width() * ratio), qRound(kPictureSize.height() * ratio));
  // Without the read-outs the pupils' picture holds no answer in its pixels.
  QImage picture = scene.Render(state, kPictureSize.width(), kPictureSize.height(), ratio,
                                QRect(QPoint(0, 0), pixels), readOuts);
  // Greys for the black line art, which is not kept in colour.
  if (!choices.colour) picture = picture.convertToFormat(QImage::Format_Grayscale8);
  painter.drawImage(target, picture);
  // The items are taken at the picture's own size, the size the image was rendered at, so
  // DrawNames and DrawBlankReadOuts scale them with the same factors.
  const std::vector<PictureItem> items =
      PictureItemsOf(state, kPictureSize.width(), kPictureSize.height(), {.signNames = choices.names});
  if (choices.names) DrawNames(painter, target, items);
  // Only the unanswered sheets get the blank boxes and their lines.
  if (!readOuts) DrawBlankReadOuts(painter, target, items);
}

// Questions in the order of WorksheetAnswersOf; any index past 2 gives the date question.
QString TaskOf(int task) {
  switch (task) {
    case 0: return WorksheetText::tr("Welchen Tag des Tzolk'in zeigt der Ring dort, wo die Zahnräder ineinandergreifen?");
    case 1: return WorksheetText::tr("Welchen Tag des Haab' zeigt das große Rad an derselben Stelle?");
    case 2: return WorksheetText::tr("Wie lautet die Lange Zählung dieses Tages?");
    default: return WorksheetText::tr("Welcher Tag ist es im gregorianischen Kalender?");
  }
}

void DrawSheet(QPainter& painter, const SheetPlaces& places, double text, const WorksheetDay& day,
               const WorksheetChoices& choices, bool answered, int resolution) {
  // The pen widens with the letters, never thinner than 1 unit.
  painter.setPen(QPen(Qt::black, std::max(1.0, text / 16.0)));
  const QFont plain = TextFont(text), bold = TextFont(text, true);
  const QFontMetricsF metrics(plain);
  // Name and class, each with its line; the pupil's name written on it.
  const QRectF line = places.nameLine;
  const double baseline = line.top() + metrics.ascent() + text * 0.3;
  const QString nameLabel = WorksheetText::tr("Name:"), classLabel = WorksheetText::tr("Klasse:");
  // The name takes the first 68 % of the line and the class the rest; the name's line stops one
  // text height before the class label.
  const double split = line.left() + line.width() * 0.68;
  painter.setFont(plain);
  painter.drawText(QPointF(line.left(), baseline), nameLabel);
  painter.drawText(QPointF(split, baseline), classLabel);
  const double nameStart = line.left() + metrics.horizontalAdvance(nameLabel) + text * 0.5;
  const double classStart = split + metrics.horizontalAdvance(classLabel) + text * 0.5;
  const double under = baseline + metrics.descent();
  painter.drawLine(QPointF(nameStart, under), QPointF(split - text, under));
  painter.drawLine(QPointF(classStart, under), QPointF(line.right(), under));
  if (!day.pupil.isEmpty()) {
    painter.setFont(bold);
    // A pupil's name too long for its line is cut with an ellipsis where the line ends.
    painter.drawText(QPointF(nameStart + text * 0.3, baseline),
                     QFontMetricsF(bold).elidedText(day.pupil, Qt::ElideRight, split - text - nameStart));
  }

  CalendarState state;
  SetCalendarDate(state, day.day.year, day.day.month, day.day.day);
  DrawPicture(painter, places.picture, state, choices, answered, resolution);

  const auto answers = WorksheetAnswersOf(day.day);
  for (int k = 0; k < kWorksheetTasks; ++k) {
    const QRectF task = places.tasks[k];
    painter.setFont(plain);
    const QString number = QStringLiteral("%1.").arg(k + 1);
    // The indent is measured on "4. ", so every question starts at the same x whatever its number.
    const double indent = metrics.horizontalAdvance(QStringLiteral("4. "));
    painter.drawText(QPointF(task.left(), task.top() + metrics.ascent()), number);
    const QRectF question(task.left() + indent, task.top(), task.width() - indent, text * 2.6);
    painter.drawText(question, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, TaskOf(k));
    // Half a text height above the task's bottom, answered sheets write the answer in bold and
    // pupils' sheets get a line from the question's left to the cell's right.
    const double answerLine = task.bottom() - text * 0.5;
    if (answered) {
      painter.setFont(bold);
      painter.drawText(QPointF(question.left() + text, answerLine - metrics.descent()), answers[k]);
    } else {
      painter.drawLine(QPointF(question.left(), answerLine), QPointF(task.right(), answerLine));
    }
  }
}

}  // namespace

bool DrawWorksheets(QPagedPaintDevice& device, std::span<const WorksheetDay> days, const WorksheetChoices& choices) {
  QPainter painter;
  // False when the painter cannot begin, when the device refuses a new page, or when the painter
  // cannot end.
  if (!painter.begin(&device)) return false;
  // Kept exact: Qt would store the picture as JPEG, blurring its lines.
  painter.setRenderHint(QPainter::LosslessImageRendering);
  painter.setRenderHint(QPainter::Antialiasing);
  const QSizeF page(device.width(), device.height());
  const int perPage = PerPageOf(choices);
  const WorksheetPagePlaces places = WorksheetPagePlacesOf(page, perPage);
  // The device's resolution, which DrawPicture uses to cap the image's pixels.
  const int resolution = device.logicalDpiX();
  const int sheets = (static_cast<int>(days.size()) + perPage - 1) / perPage;
  // The pupils' pages, then the answer pages; a reference sheet is answered at once.
  std::vector<bool> passes{choices.reference};
  // Tasks and answers give the passes false, true; tasks only gives false; reference gives true
  // alone.
  if (!choices.reference && choices.answers) passes.push_back(true);
  bool first = true;
  for (const bool answered : passes) {
    for (int s = 0; s < sheets; ++s) {
      // The first page is the one the device began with; each later page is asked for before it is
      // drawn, and a refusal stops the drawing.
      if (!first && !device.newPage()) return false;
      first = false;
      painter.setPen(Qt::black);
      painter.setFont(TextFont(page.height() * kTitleShare, true));
      QString title = WorksheetText::tr("Die Kalenderrunde der Maya");
      // Only the answer pages of tasks and answers are titled "Lösungen"; a reference sheet keeps
      // the plain title.
      if (answered && !choices.reference) title = WorksheetText::tr("%1 – Lösungen").arg(title);
      painter.drawText(places.title, Qt::AlignLeft | Qt::AlignVCenter, title);
      for (int k = 0; k < perPage; ++k) {
        const std::size_t d = static_cast<std::size_t>(s * perPage + k);
        // The last page of a pass may be only partly filled; its remaining cells stay empty.
        if (d >= days.size()) break;
        DrawSheet(painter, places.sheets[k], places.textHeight, days[d], choices, answered, resolution);
      }
    }
  }
  return painter.end();
}

QByteArray WorksheetsPdf(const QPageLayout& layout, std::span<const WorksheetDay> days,
                         const WorksheetChoices& choices, const QString& title) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  // A buffer that will not open gives empty bytes, as does a drawing that fails.
  if (!buffer.open(QIODevice::WriteOnly)) return {};
  {
    QPdfWriter writer(&buffer);
    writer.setPageLayout(layout);
    // The writer's resolution equals the cap, so DrawPicture renders at factor 1 of the cell's
    // width.
    writer.setResolution(kWorksheetPixelsPerInch);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Quoravel"));
    // The writer lives in its own block, so it is gone before the bytes are returned.
    if (!DrawWorksheets(writer, days, choices)) return {};
  }
  return bytes;
}

}  // namespace quoravel
