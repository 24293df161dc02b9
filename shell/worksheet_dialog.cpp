/*
 * Reads the worksheet's list of days and asks for the sheet's choices. ReadWorksheetDays splits
 * the text into lines with DayListLinesOf and reads each line's day as Go to a day does, stopping
 * at the first line that is no day. The dialog is filled from the remembered settings. accept runs
 * the same reading and either shows the refusal in refusalLine and stays open, or keeps the days
 * for Days(). Settings() turns the widgets back into settings and carries pdfFolder through
 * unchanged.
 */
#include "shell/worksheet_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "calendar/correlation.h"
#include "calendar/day_list.h"
#include "shell/day_messages.h"
#include "shell/error_box.h"
#include "shell/go_to_day_dialog.h"

namespace quoravel {
namespace {

// The combo box's rows in the order they are added; the constructor and Settings compare against
// these indexes, so a new row must keep them in step.
enum Kind { TasksAndAnswers, TasksOnly, Reference };

}  // namespace

// Dates are read with the GMT correlation, in `calendar` and the locale's short date form. The
// first refused line ends the reading: `refusal` holds "Zeile n: why" and `days` holds only the
// lines before it. A text that yields no lines gives no days and no refusal; accept turns that
// into its own refusal.
WorksheetDayList ReadWorksheetDays(const QString& text, CivilCalendar calendar, const QLocale& locale) {
  WorksheetDayList list;
  Reckoning reckoning;
  reckoning.calendar = calendar;
  reckoning.correlation = kGmtCorrelation;
  for (const DayListLine& line : DayListLinesOf(text.toStdString(), reckoning, ShortDateFormOf(locale))) {
    const ChosenDay read = ReadChosenDay(QString::fromStdString(line.day), calendar, locale);
    if (!read.day) {
      list.refusal = WorksheetDialog::tr("Zeile %1: %2").arg(line.number).arg(read.refusal);
      return list;
    }
    list.days.push_back({*read.day, QString::fromStdString(line.name)});
  }
  return list;
}

WorksheetChoices WorksheetChoicesOf(const WorksheetSettings& settings) {
  WorksheetChoices choices;
  choices.answers = settings.answers;
  choices.reference = settings.reference;
  choices.names = settings.names;
  choices.colour = settings.colour;
  choices.perPage = settings.perPage;
  return choices;
}

WorksheetDialog::WorksheetDialog(const WorksheetSettings& remembered, const QString& today, CivilCalendar calendar,
                                 QWidget* parent)
    : QDialog(parent),
      daysEdit(new QPlainTextEdit(this)),
      kindChoice(new QComboBox(this)),
      namesChoice(new QCheckBox(tr("Tageszeichen und Monate im Bild benennen"), this)),
      colourChoice(new QCheckBox(tr("In Farbe statt in schwarzen Linien"), this)),
      perPageChoice(new QComboBox(this)),
      refusalLine(new QLabel(this)),
      buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)),
      calendar_(calendar),
      pdfFolder_(remembered.pdfFolder) {
  setObjectName(QStringLiteral("WorksheetDialog"));
  setWindowTitle(tr("Arbeitsblatt"));
  daysEdit->setObjectName(QStringLiteral("daysEdit"));
  // A remembered list that holds only white space is replaced by `today`. Any other list is kept
  // exactly as typed, untrimmed.
  daysEdit->setPlainText(remembered.days.trimmed().isEmpty() ? today : remembered.days);
  daysEdit->setPlaceholderText(tr("2011-05-14, Lena\n9.12.11.5.18\njdn:2000000, Tom"));
  daysEdit->setToolTip(tr("Ein Tag je Zeile, in jeder Form, die „Gehe zu Tag“ annimmt; nach einem Komma "
                          "der Name, der auf dem Blatt steht"));
  daysEdit->setTabChangesFocus(true);
  auto* daysLabel = new QLabel(tr("&Tage (einer je Zeile, Name nach einem Komma):"), this);
  daysLabel->setBuddy(daysEdit);

  kindChoice->setObjectName(QStringLiteral("kindChoice"));
  kindChoice->addItem(tr("Aufgaben, danach die Lösungsseiten"));
  kindChoice->addItem(tr("Nur Aufgaben"));
  kindChoice->addItem(tr("Nachschlageblatt mit allen Angaben"));
  // reference wins over answers: with reference set, the row is Reference whatever answers holds.
  // Otherwise answers picks the task kind; answers false, reference false gives TasksOnly (index
  // 1).
  kindChoice->setCurrentIndex(remembered.reference ? Reference : remembered.answers ? TasksAndAnswers : TasksOnly);
  namesChoice->setObjectName(QStringLiteral("namesChoice"));
  namesChoice->setChecked(remembered.names);
  colourChoice->setObjectName(QStringLiteral("colourChoice"));
  colourChoice->setChecked(remembered.colour);
  perPageChoice->setObjectName(QStringLiteral("perPageChoice"));
  for (const int n : {1, 2, 4}) perPageChoice->addItem(QString::number(n), n);
  // findData gives -1 for a remembered value other than 1, 2 or 4, such as 3. max turns that into
  // index 0, one day a page.
  perPageChoice->setCurrentIndex(std::max(0, perPageChoice->findData(remembered.perPage)));

  refusalLine->setObjectName(QStringLiteral("refusalLine"));
  refusalLine->setWordWrap(true);
  refusalLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Hidden until accept refuses a line.
  refusalLine->hide();

  auto* form = new QFormLayout;
  auto* kindLabel = new QLabel(tr("&Blätter:"), this);
  kindLabel->setBuddy(kindChoice);
  auto* perPageLabel = new QLabel(tr("Tage je &Seite:"), this);
  perPageLabel->setBuddy(perPageChoice);
  form->addRow(kindLabel, kindChoice);
  form->addRow(perPageLabel, perPageChoice);
  form->addRow(namesChoice);
  form->addRow(colourChoice);

  buttons->button(QDialogButtonBox::Ok)->setText(tr("&Drucken …"));
  // OK goes to the overridden accept, which may refuse and keep the dialog open; Cancel closes at
  // once.
  connect(buttons, &QDialogButtonBox::accepted, this, &WorksheetDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(daysLabel);
  layout->addWidget(daysEdit);
  layout->addWidget(refusalLine);
  layout->addLayout(form);
  layout->addWidget(buttons);
}

WorksheetSettings WorksheetDialog::Settings() const {
  WorksheetSettings settings;
  settings.days = daysEdit->toPlainText();
  // The one row splits back into two flags. Reference gives reference true and answers false, and
  // TasksOnly gives both false, so a remembered answers=true beside reference=true comes back
  // false.
  settings.reference = kindChoice->currentIndex() == Reference;
  settings.answers = kindChoice->currentIndex() == TasksAndAnswers;
  settings.names = namesChoice->isChecked();
  settings.colour = colourChoice->isChecked();
  settings.perPage = perPageChoice->currentData().toInt();
  settings.pdfFolder = pdfFolder_;
  return settings;
}

void WorksheetDialog::accept() {
  WorksheetDayList list = ReadWorksheetDays(daysEdit->toPlainText(), calendar_, locale());
  // An empty list counts as refused, so Days() is never empty after the dialog is accepted.
  if (list.refusal.isEmpty() && list.days.empty()) list.refusal = tr("Die Liste enthält keinen Tag.");
  if (!list.refusal.isEmpty()) {
    // The refusal is also the edit's accessible description, and focus returns to the list so the
    // line can be mended there.
    refusalLine->setText(ShownLine(list.refusal));
    refusalLine->show();
    daysEdit->setAccessibleDescription(list.refusal);
    daysEdit->setFocus();
    return;
  }
  // days_ is set only here, just before the dialog closes as accepted.
  days_ = std::move(list.days);
  QDialog::accept();
}

}  // namespace quoravel
