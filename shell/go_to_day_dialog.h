#pragma once
// "Go to a day": one field that takes a day in every form the command line
// takes (YYYY-MM-DD, a Long Count with or without its Calendar Round, or
// jdn:N), read by the same grammar, and besides them a date in the short
// form the window's language writes (21.12.2012 in German, 12/21/2012 in
// US English); and the calendar a date is written in. A day the picture
// cannot show, or text that is no day, is refused in the dialog with one
// line in the window's language that names the reason, and the dialog
// stays open for the text to be mended.
#include <QCoreApplication>
#include <QDialog>
#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>

#include "calendar/civil_date.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace quoravel {

// A typed day as the window takes it: the Gregorian date the picture shows,
// or the line that says why it was refused.
struct ChosenDay {
  std::optional<CivilDate> day;
  QString refusal;
};

// Reads `text` (blanks around it ignored) with a date in `calendar`,
// Gregorian or Julian, written YYYY-MM-DD or in the locale's short form,
// and Long Counts by the window's correlation. A search ("next 4 Ahau
// 8 Cumku", "previous 8 Cumku") looks from `shownDay`, a Julian day
// number; with none it is no day.
ChosenDay ReadChosenDay(const QString& text, CivilCalendar calendar,
                        const QLocale& locale = QLocale(),
                        std::optional<std::int64_t> shownDay = std::nullopt);

class GoToDayDialog : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(GoToDayDialog)

public:
  // `shownDay`, the Julian day number of the day the picture shows, is
  // where a search starts; `calendar` the calendar chosen at first.
  explicit GoToDayDialog(std::int64_t shownDay, CivilCalendar calendar = CivilCalendar::Gregorian,
                         QWidget* parent = nullptr);

  // The calendar chosen for dates.
  CivilCalendar ChosenCalendar() const;

  // The day accepted; none until the dialog is accepted.
  std::optional<CivilDate> chosenDay() const { return chosen_; }

  // Accepts the dialog when the field holds a day the picture shows, else
  // shows why not and keeps it open.
  void accept() override;

  QLineEdit* dayEdit;
  QComboBox* calendarChoice;  // Gregorian, Julian
  QLabel* refusalLine;        // hidden until a text is refused
  QDialogButtonBox* buttons;

private:
  std::int64_t shownDay_;
  // The example in the empty field: Pakal's accession in the chosen
  // calendar, as a date and as a Long Count, and its day number.
  void ShowExample();

  std::optional<CivilDate> chosen_;
};

}  // namespace quoravel
