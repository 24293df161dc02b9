#pragma once
// The worksheet a teacher hands out: on each page a title, and for each of
// one, two or four days a line for the pupil's name and class, the picture
// of the day and four tasks under it (the Tzolk'in day where the gears
// meet, the Haab' day, the Long Count, the Gregorian date). On the pupils'
// pages the picture's read-outs are blanked, white boxes with an answer
// line, and the tasks wait for their answers; the answer pages that follow
// hold the same sheets with the read-outs and the answers. A reference
// sheet keeps the read-outs and writes the answers at once.
//
// The page is laid out by plain functions from its size, and drawn through
// QPainter on any paged device: Qt's PDF writer or a printer.
#include <QByteArray>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <array>
#include <span>
#include <vector>

#include "calendar/civil_date.h"
#include "picture/picture_style.h"

class QPagedPaintDevice;

namespace quoravel {

// The finest the picture is drawn for paper, in pixels per inch: sharp on
// paper, and a page's picture in a few tens of megabytes.
inline constexpr int kWorksheetPixelsPerInch = 300;

struct WorksheetChoices {
  bool reference = false;  // the read-outs kept and the answers written: no tasks to do
  bool answers = true;     // answer pages after the pupils' pages
  bool names = true;       // every day sign and month named in the picture
  bool colour = false;     // else black line art on white
  int perPage = 1;         // days a page: 1, 2 or 4
  LongCountNumerals numerals = LongCountNumerals::DaySigns;
  bool operator==(const WorksheetChoices&) const = default;
};

// One day of the list, and the pupil whose page it is (may be empty).
struct WorksheetDay {
  CivilDate day;
  QString pupil;
};

inline constexpr int kWorksheetTasks = 4;

// Where one day's sheet stands on a page.
struct SheetPlaces {
  QRectF nameLine;  // "Name" and "Class" with their lines
  QRectF picture;   // the picture, 984 : 651
  std::array<QRectF, kWorksheetTasks> tasks;  // each question and its answer line
};

struct WorksheetPagePlaces {
  QRectF title;
  std::vector<SheetPlaces> sheets;  // perPage of them, in reading order
  double textHeight = 0;            // the tasks' letters, in the page's units
};

// The places on a page of `page` size (the printable area, any unit) for
// `perPage` days (1, 2 or 4): two days one above the other on an upright
// page, side by side on a wide one; four in two rows of two.
WorksheetPagePlaces WorksheetPagePlacesOf(QSizeF page, int perPage);

// How many pages the days take: the pupils' pages, then as many answer pages.
int WorksheetPageCount(int days, const WorksheetChoices& choices);

// Draws every page on `device` (a page begun already, the next ones begun
// here). False when it cannot be drawn on.
bool DrawWorksheets(QPagedPaintDevice& device, std::span<const WorksheetDay> days, const WorksheetChoices& choices);

// The worksheets as a PDF file made in memory with Qt's PDF writer; empty
// when it cannot be drawn. Safe on any thread.
QByteArray WorksheetsPdf(const QPageLayout& layout, std::span<const WorksheetDay> days,
                         const WorksheetChoices& choices, const QString& title = {});

// A day's four answers as the answer page writes them: "4 Ahau",
// "3 Kankin", "13.0.0.0.0" and the date in the language's long form.
std::array<QString, kWorksheetTasks> WorksheetAnswersOf(const CivilDate& day);

}  // namespace quoravel
