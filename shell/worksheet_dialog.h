#pragma once
// The worksheet's own choices, asked before the printer's: the list of
// days (one a line, in every form Go to a day takes, each with an optional
// pupil's name after a comma), whether answer pages follow or the sheets
// are for reference, the names in the picture, colour, and days a page.
// A line that is no day is named with its number in the dialog, and the
// dialog stays open for it to be mended.
#include <QCoreApplication>
#include <QDialog>
#include <QLocale>
#include <vector>

#include "calendar/civil_date.h"
#include "shell/window_settings.h"
#include "shell/worksheet_page.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;

namespace quoravel {

// The days of a list as the window reads them: the days and the line that
// says why a line was refused (empty when none was).
struct WorksheetDayList {
  std::vector<WorksheetDay> days;
  QString refusal;
};
// Dates are read in `calendar`, as Go to a day reads them.
WorksheetDayList ReadWorksheetDays(const QString& text, CivilCalendar calendar = CivilCalendar::Gregorian,
                                   const QLocale& locale = QLocale());

// The choices the settings hold.
WorksheetChoices WorksheetChoicesOf(const WorksheetSettings& settings);

class WorksheetDialog : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(WorksheetDialog)

 public:
  // Set from what was remembered; `today` fills an empty list. Dates are
  // read in `calendar`, the one Go to a day reads them in.
  WorksheetDialog(const WorksheetSettings& remembered, const QString& today,
                  CivilCalendar calendar = CivilCalendar::Gregorian, QWidget* parent = nullptr);

  // The choices as the dialog shows them now, the PDF folder kept.
  WorksheetSettings Settings() const;
  // The days read when the dialog was accepted.
  const std::vector<WorksheetDay>& Days() const { return days_; }

  void accept() override;

  QPlainTextEdit* daysEdit;
  QComboBox* kindChoice;     // tasks and answers, tasks only, reference
  QCheckBox* namesChoice;
  QCheckBox* colourChoice;
  QComboBox* perPageChoice;  // 1, 2, 4
  QLabel* refusalLine;
  QDialogButtonBox* buttons;

 private:
  CivilCalendar calendar_;
  QString pdfFolder_;
  std::vector<WorksheetDay> days_;
};

}  // namespace quoravel
