#pragma once
// The worksheet: the picture of a day on a printed page or in a PDF file,
// and the print dialog that asks for the printer and the worksheet's
// choices (black and white, the day signs' names).
//
// A PDF file is drawn into memory and written as every file the programs
// write (file_output/), on a thread of its own with a note and Cancel
// (file_write_job.h): only into a regular file, through a temporary file
// that takes the name when whole, so a full disk, /dev/full, a missing
// permission or a pipe leaves no partial PDF and is said in the window's
// language. The print dialog itself never opens the file: Qt's would, and
// wait forever on a pipe no program reads.
#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <functional>
#include <optional>

#include "calendar/calendar_round.h"
#include "picture/picture_style.h"

class QPrinter;
class QWidget;

namespace quoravel {

// The finest the picture is drawn for paper, in pixels per inch: sharp on
// paper, and a page's picture in a few tens of megabytes.
inline constexpr int kWorksheetPixelsPerInch = 300;

// Draws the picture of `state` in `style` on one page of `printer`: the
// whole picture as large as the printable area allows, centred, drawn at
// the printer's resolution up to kWorksheetPixelsPerInch, in greys for the
// black and white worksheet or where the printer is set to greys. False
// when the printer cannot be drawn on (a PDF file that cannot be written,
// say).
bool DrawWorksheet(QPrinter& printer, const CalendarState& state, const PictureStyle& style);

// What a PDF file takes of the printer's settings.
struct WorksheetPage {
  QPageLayout layout;
  int resolution = kWorksheetPixelsPerInch;
  bool grey = false;  // the printer set to greys
  QString title;
  QString creator;
};
WorksheetPage WorksheetPageOf(const QPrinter& printer);

// The PDF file of the worksheet on that page, made in memory; empty when it
// cannot be drawn. Safe on any thread.
QByteArray WorksheetPdf(const WorksheetPage& page, const CalendarState& state, const PictureStyle& style);

// Qt's print dialog for `printer` (PDF output included), with a tab for the
// worksheet's choices set from `style`; the style chosen, or nothing when
// the dialog is cancelled. For a PDF file the dialog checks the name
// without opening it: a folder, a pipe, a device or a socket is refused
// there, an existing file is replaced only when the user says so.
std::optional<PictureStyle> AskWorksheetPrinter(QWidget* parent, QPrinter& printer, const PictureStyle& style);

// Prints the worksheet as the dialog left `printer` set: a PDF file written
// without holding the window, its failure given to `report`; a printer
// drawn on at once. Throws std::runtime_error when a printer fails.
void SendWorksheet(QWidget* window, QPrinter& printer, const CalendarState& state, const PictureStyle& style,
                    std::function<void(const QString& message)> report);

}  // namespace quoravel
