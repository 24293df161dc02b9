#pragma once
// The worksheets on a printer or in a PDF file (worksheet_page.h), and the
// print dialog that asks for the printer.
//
// A PDF file is drawn into memory and written as every file the programs
// write (file_output/), on a thread of its own with a note and Cancel
// (file_write_job.h): only into a regular file, through a temporary file
// that takes the name when whole, so a full disk, /dev/full, a missing
// permission or a pipe leaves no partial PDF and is said in the window's
// language. The print dialog itself never opens the file: Qt's would, and
// wait forever on a pipe no program reads.
#include <QString>
#include <functional>
#include <vector>

#include "shell/worksheet_page.h"

class QPrinter;
class QWidget;

namespace quoravel {

// Qt's print dialog for `printer` (PDF output included); false when it is
// cancelled. For a PDF file the dialog checks the name without opening it:
// a folder, a pipe, a device or a socket is refused there, an existing file
// is replaced only when the user says so.
bool AskWorksheetPrinter(QWidget* parent, QPrinter& printer);

// Prints the worksheets of `days` as the dialog left `printer` set: a PDF
// file written without holding the window, its failure given to `report`;
// a printer drawn on at once. Throws std::runtime_error when a printer fails.
void SendWorksheet(QWidget* window, QPrinter& printer, std::vector<WorksheetDay> days, const WorksheetChoices& choices,
                   std::function<void(const QString& message)> report);

}  // namespace quoravel
