#include "shell/go_to_day_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "calendar/correlation.h"
#include "calendar/date_serial.h"
#include "calendar/day_reading.h"
#include "messages/echoed_text.h"
#include "shell/error_box.h"

namespace quoravel {

namespace {

// The window's line for a refused reading of `typed` (already cut short).
QString RefusalOf(const DayReading& reading, const QString& typed, CivilCalendar calendar) {
  const QString outside =
      GoToDayDialog::tr("„%1“ liegt nicht zwischen 0001-01-01 und 9999-12-31 (gregorianisch), den "
                        "Tagen, die das Bild zeigt")
          .arg(typed);
  switch (reading.problem) {
    case DayProblem::None:
    case DayProblem::DateOutsideYears:
    case DayProblem::DayNumberTooLarge:
    case DayProblem::DayNumberOutside:
    case DayProblem::LongCountNoDay:
      return outside;
    case DayProblem::NotADay:
      return GoToDayDialog::tr("„%1“ ist kein Tag: möglich sind ein Datum JJJJ-MM-TT, eine Lange "
                               "Zählung wie 9.9.2.4.8, auch mit Kalenderrunde (9.9.2.4.8 5 Lamat 1 "
                               "Mol), und jdn: mit einer julianischen Tageszahl")
          .arg(typed);
    case DayProblem::DateDoesNotExist:
      return (calendar == CivilCalendar::Julian
                  ? GoToDayDialog::tr("Den Tag „%1“ gibt es im julianischen Kalender nicht")
                  : GoToDayDialog::tr("Den Tag „%1“ gibt es im gregorianischen Kalender nicht"))
          .arg(typed);
    case DayProblem::DateNotCanonical:
      return GoToDayDialog::tr("„%1“: ein Datum wird JJJJ-MM-TT geschrieben, etwa 0615-07-24").arg(typed);
    case DayProblem::NotADayNumber:
      return GoToDayDialog::tr("„%1“ ist keine julianische Tageszahl: nach jdn: steht eine ganze "
                               "Zahl, etwa jdn:1945891")
          .arg(typed);
    case DayProblem::NotAMayaDate:
      return GoToDayDialog::tr("„%1“ ist keine Lange Zählung: fünf Stellen wie 9.9.2.4.8 (Uinal 0 bis "
                               "17, die anderen 0 bis 19), wahlweise mit Kalenderrunde wie 5 Lamat 1 "
                               "Mol")
          .arg(typed);
    case DayProblem::MayaDateWildcard:
      return GoToDayDialog::tr("„%1“ enthält ein *, aber ein Tag braucht jede Ziffer und jeden "
                               "Namen")
          .arg(typed);
    case DayProblem::RoundFitsNoDay:
      return GoToDayDialog::tr("„%1“ nennt keinen Tag: kein Tag mit der Langen Zählung %2 hat diese "
                               "Kalenderrunde")
          .arg(typed, QString::fromStdString(reading.longCount));
  }
  return {};
}

}  // namespace

ChosenDay ReadChosenDay(const QString& text, CivilCalendar calendar) {
  const std::string typed = text.trimmed().toStdString();
  Reckoning reckoning;
  reckoning.calendar = calendar;
  reckoning.correlation = kGmtCorrelation;
  const DayReading reading = ReadDay(typed, reckoning);
  const bool shown = reading.problem == DayProblem::None && reading.julianDayNumber >= kFirstDay &&
                     reading.julianDayNumber <= kLastDay;
  if (shown) return {DateOfJulianDayNumber(reading.julianDayNumber), {}};
  return {std::nullopt, RefusalOf(reading, QString::fromStdString(EchoedText(typed)), calendar)};
}

GoToDayDialog::GoToDayDialog(QWidget* parent)
    : QDialog(parent),
      dayEdit(new QLineEdit(this)),
      calendarChoice(new QComboBox(this)),
      refusalLine(new QLabel(this)),
      buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
  setObjectName(QStringLiteral("GoToDayDialog"));
  setWindowTitle(tr("Gehe zu Tag"));
  auto* prompt = new QLabel(tr("&Tag:"), this);
  prompt->setBuddy(dayEdit);
  dayEdit->setObjectName(QStringLiteral("dayEdit"));
  dayEdit->setPlaceholderText(QStringLiteral("0615-07-24 · 9.9.2.4.8 5 Lamat 1 Mol · jdn:1945891"));
  dayEdit->setMinimumWidth(dayEdit->fontMetrics().horizontalAdvance(dayEdit->placeholderText()) + 16);
  dayEdit->setToolTip(tr("Ein Datum JJJJ-MM-TT, eine Lange Zählung (auch mit Kalenderrunde) oder "
                         "jdn: mit einer julianischen Tageszahl"));
  calendarChoice->setObjectName(QStringLiteral("calendarChoice"));
  calendarChoice->addItem(tr("Gregorianisch"));
  calendarChoice->addItem(tr("Julianisch"));
  calendarChoice->setToolTip(tr("Der Kalender eines Datums JJJJ-MM-TT"));
  calendarChoice->setAccessibleName(tr("Kalender"));
  refusalLine->setObjectName(QStringLiteral("refusalLine"));
  refusalLine->setWordWrap(true);
  refusalLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
  refusalLine->hide();

  auto* row = new QHBoxLayout;
  row->addWidget(prompt);
  row->addWidget(dayEdit, 1);
  row->addWidget(calendarChoice);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(refusalLine);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &GoToDayDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &GoToDayDialog::reject);
  // A new text is judged anew when accepted; the old line would mislead.
  connect(dayEdit, &QLineEdit::textEdited, refusalLine, &QLabel::hide);
}

void GoToDayDialog::accept() {
  const CivilCalendar calendar =
      calendarChoice->currentIndex() == 1 ? CivilCalendar::Julian : CivilCalendar::Gregorian;
  const ChosenDay read = ReadChosenDay(dayEdit->text(), calendar);
  if (!read.day) {
    refusalLine->setText(ShownLine(read.refusal));
    refusalLine->show();
    // Tall enough for the line as it wraps at the dialog's width.
    layout()->activate();
    adjustSize();
    dayEdit->setAccessibleDescription(read.refusal);
    dayEdit->setFocus();
    dayEdit->selectAll();
    return;
  }
  chosen_ = read.day;
  QDialog::accept();
}

}  // namespace quoravel
