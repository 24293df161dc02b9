#pragma once
// The worksheet: the picture of a day on a printed page or in a PDF file,
// and the print dialog that asks for the printer and the worksheet's
// choices (black and white, the day signs' names).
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
// the printer's resolution up to kWorksheetPixelsPerInch. False when the
// printer cannot be drawn on (a PDF file that cannot be written, say).
bool DrawWorksheet(QPrinter& printer, const CalendarState& state, const PictureStyle& style);

// Qt's print dialog for `printer` (PDF output included), with a tab for the
// worksheet's choices set from `style`; the style chosen, or nothing when
// the dialog is cancelled.
std::optional<PictureStyle> AskWorksheetPrinter(QWidget* parent, QPrinter& printer, const PictureStyle& style);

}  // namespace quoravel
