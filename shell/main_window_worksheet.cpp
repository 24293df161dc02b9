// The main window's worksheet: the picture printed in black on white.
#include <QPrinter>
#include <stdexcept>

#include "picture/scene.h"
#include "shell/main_window.h"
#include "shell/worksheet_print.h"

namespace quoravel {

void MainWindow::PrintWorksheet() {
  QPrinter printer(QPrinter::HighResolution);
  // The picture is wider than high.
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(QStringLiteral("Quoravel %1-%2-%3")
                         .arg(state_.CurYear, 4, 10, QLatin1Char('0'))
                         .arg(state_.CurMonth, 2, 10, QLatin1Char('0'))
                         .arg(state_.CurDay, 2, 10, QLatin1Char('0')));
  PictureStyle asked = worksheetStyle_;
  asked.numerals = scene_.Style().numerals;  // as the window shows them
  const std::optional<PictureStyle> chosen = AskWorksheetPrinter(this, printer, asked);
  if (!chosen) return;
  worksheetStyle_ = *chosen;
  if (!DrawWorksheet(printer, state_, *chosen)) {
    throw std::runtime_error(tr("Das Arbeitsblatt wurde nicht gedruckt.").toStdString());
  }
}

}  // namespace quoravel
