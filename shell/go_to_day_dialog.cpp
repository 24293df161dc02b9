/*
 * Turns a typed text into a day the picture can show, or a refusal line. ReadChosenDay first tries
 * a Calendar Round search, but only if a shown day is given to search from. Otherwise it reads an
 * ordinary day with the GMT correlation and the locale's short date form, and it keeps only days
 * within kFirstDay..kLastDay. GoToDayDialog collects the text and the calendar choice. Its accept
 * runs ReadChosenDay, then either stores the day and closes or shows the refusal and keeps the
 * dialog open.
 */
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
#include "calendar/iso_date.h"
#include "calendar/maya_date_diagnosis.h"
#include "calendar/round_search.h"
#include "messages/echoed_text.h"
#include "shell/day_messages.h"
#include "shell/error_box.h"

namespace quoravel {

namespace {

// Pakal's accession, 9.9.2.4.8 5 Lamat 1 Mol: the example of every form.
constexpr std::int64_t kExampleDay = 1945891;

// The nearest day of the picture's range after or before `from` that has
// the Calendar Round, Tzolkin or Haab date searched for.
ChosenDay SearchedDay(const RoundSearch& search, std::int64_t from, const QString& echoed) {
  // Three refusals follow: an unreadable pattern (with its problem), a pattern that can never fit,
  // and one with no fitting day in range.
  MayaDateProblem problem;
  const auto pattern = ParseRoundPattern(search.round, problem);
  if (!pattern) return {std::nullopt, DayMessages::SearchRefusal(echoed, problem, false, search.direction)};
  // A pattern that can never fit is refused at once, with no search, and the refusal is flagged as
  // such.
  if (WhyItNeverFits(*pattern)) {
    return {std::nullopt, DayMessages::SearchRefusal(echoed, std::nullopt, true, search.direction)};
  }
  // The search stays within the picture's range, in the requested direction from `from`.
  const auto day = NearestDayFitting(*pattern, from, search.direction, kGmtCorrelation, {kFirstDay, kLastDay});
  if (!day) return {std::nullopt, DayMessages::SearchRefusal(echoed, std::nullopt, false, search.direction)};
  return {DateOfJulianDayNumber(*day), {}};
}

}  // namespace

ChosenDay ReadChosenDay(const QString& text, CivilCalendar calendar, const QLocale& locale,
                        std::optional<std::int64_t> shownDay) {
  const std::string typed = text.trimmed().toStdString();
  // Without a shown day a search text falls through and is read as an ordinary day text.
  if (const auto search = ReadRoundSearch(typed); search && shownDay) {
    return SearchedDay(*search, *shownDay, QString::fromStdString(EchoedText(typed)));
  }
  Reckoning reckoning;
  reckoning.calendar = calendar;
  reckoning.correlation = kGmtCorrelation;
  const DayReading reading = ReadDay(typed, reckoning, ShortDateFormOf(locale));
  // Both ends are inclusive; a day read correctly but outside the range is refused through the
  // same Refusal as an unreadable one.
  const bool shown = reading.problem == DayProblem::None && reading.julianDayNumber >= kFirstDay &&
                     reading.julianDayNumber <= kLastDay;
  if (shown) return {DateOfJulianDayNumber(reading.julianDayNumber), {}};
  // The refusal quotes the typed text through EchoedText rather than raw.
  return {std::nullopt,
          DayMessages::Refusal(reading, QString::fromStdString(EchoedText(typed)), calendar, locale)};
}

GoToDayDialog::GoToDayDialog(std::int64_t shownDay, CivilCalendar calendar, QWidget* parent)
    : QDialog(parent),
      dayEdit(new QLineEdit(this)),
      calendarChoice(new QComboBox(this)),
      refusalLine(new QLabel(this)),
      buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)),
      shownDay_(shownDay) {
  setObjectName(QStringLiteral("GoToDayDialog"));
  setWindowTitle(tr("Gehe zu Tag"));
  auto* prompt = new QLabel(tr("&Tag:"), this);
  prompt->setBuddy(dayEdit);
  dayEdit->setObjectName(QStringLiteral("dayEdit"));
  ShowExample();
  // Measured after ShowExample, so the placeholder exists; 16 pixels leave room for the field's
  // frame.
  dayEdit->setMinimumWidth(dayEdit->fontMetrics().horizontalAdvance(dayEdit->placeholderText()) + 16);
  dayEdit->setToolTip(tr("Ein Datum wie %1 oder JJJJ-MM-TT, eine Lange Zählung (auch mit "
                         "Kalenderrunde), jdn: mit einer julianischen Tageszahl, oder „nächste“ "
                         "oder „vorige“ und eine Kalenderrunde wie 4 Ahau 8 Cumku")
                          .arg(DayMessages::ShortDateExample(locale())));
  calendarChoice->setObjectName(QStringLiteral("calendarChoice"));
  calendarChoice->addItem(tr("Gregorianisch"));
  calendarChoice->addItem(tr("Julianisch"));
  // Index 0 is Gregorian and 1 Julian, the same mapping ChosenCalendar reads back.
  calendarChoice->setCurrentIndex(calendar == CivilCalendar::Julian ? 1 : 0);
  calendarChoice->setToolTip(tr("Der Kalender, in dem ein Datum geschrieben ist"));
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
  // The placeholder's date follows the calendar now chosen.
  connect(calendarChoice, &QComboBox::currentIndexChanged, this, [this] { ShowExample(); });
}

CivilCalendar GoToDayDialog::ChosenCalendar() const {
  return calendarChoice->currentIndex() == 1 ? CivilCalendar::Julian : CivilCalendar::Gregorian;
}

void GoToDayDialog::ShowExample() {
  // ShowExample first runs from the constructor before any item is added, when the combo box is
  // empty; it then uses Gregorian.
  const CivilCalendar calendar = calendarChoice->count() > 0 ? ChosenCalendar()
                                                             : CivilCalendar::Gregorian;
  dayEdit->setPlaceholderText(QString::fromStdString(DayText(kExampleDay, calendar)) +
                              QStringLiteral(" · 9.9.2.4.8 5 Lamat 1 Mol · jdn:1945891"));
}

void GoToDayDialog::accept() {
  const ChosenDay read = ReadChosenDay(dayEdit->text(), ChosenCalendar(), locale(), shownDay_);
  if (!read.day) {
    refusalLine->setText(ShownLine(read.refusal));
    refusalLine->show();
    // Tall enough for the line as it wraps at the dialog's width.
    layout()->activate();
    adjustSize();
    // Screen readers get the reason with the field that regains focus.
    dayEdit->setAccessibleDescription(read.refusal);
    dayEdit->setFocus();
    // Selected, so typing replaces the refused text outright.
    dayEdit->selectAll();
    return;
  }
  // Only a day read successfully is stored; chosenDay stays empty otherwise.
  chosen_ = read.day;
  QDialog::accept();
}

}  // namespace quoravel
