// The main window's worksheet: the worksheet's own choices, then the
// printer's, then the pages.
#include <QDir>
#include <QFileInfo>
#include <QPrinter>

#include "calendar/iso_date.h"
#include "picture/scene.h"
#include "shell/main_window.h"
#include "shell/worksheet_dialog.h"
#include "shell/worksheet_print.h"

namespace quoravel {

void MainWindow::PrintWorksheet() {
  // The window's day, written in the calendar the list is read in.
  const QString today = QString::fromStdString(
      DayText(JulianDayNumberOf({state_.CurYear, state_.CurMonth, state_.CurDay}), goToDayCalendar_));
  // Dates in the calendar Go to a day reads them in.
  WorksheetDialog choices(worksheet_, today, goToDayCalendar_, this);
  const bool accepted = choices.exec() == QDialog::Accepted;
  worksheet_ = choices.Settings();
  if (!accepted) return;

  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Quoravel"));
  if (!worksheet_.pdfFolder.isEmpty()) {
    printer.setOutputFileName(QDir(worksheet_.pdfFolder).filePath(QStringLiteral("quoravel-worksheet.pdf")));
  }
  if (!AskWorksheetPrinter(this, printer)) return;
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    worksheet_.pdfFolder = QFileInfo(printer.outputFileName()).absolutePath();
  }
  WorksheetChoices chosen = WorksheetChoicesOf(worksheet_);
  chosen.numerals = scene_.Style().numerals;  // as the window shows them
  SendWorksheet(this, printer, choices.Days(), chosen, [this](const QString& message) { failures_.Report(message); });
}

}  // namespace quoravel
