// The main window's worksheet: the worksheet's own choices, then the
// printer's, then the pages.
#include <QDir>
#include <QFileInfo>
#include <QPrinter>

#include "picture/scene.h"
#include "shell/main_window.h"
#include "shell/worksheet_dialog.h"
#include "shell/worksheet_print.h"

namespace quoravel {

void MainWindow::PrintWorksheet() {
  const QString today = QStringLiteral("%1-%2-%3")
                            .arg(state_.CurYear, 4, 10, QLatin1Char('0'))
                            .arg(state_.CurMonth, 2, 10, QLatin1Char('0'))
                            .arg(state_.CurDay, 2, 10, QLatin1Char('0'));
  WorksheetDialog choices(worksheet_, today, this);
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
