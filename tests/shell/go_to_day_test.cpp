#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>

#include "shell/go_to_day_dialog.h"
#include "tests/shell/window_fixture.h"

namespace quoravel {
namespace {

constexpr CivilDate kPakal = {615, 7, 27};  // 9.9.2.4.8 5 Lamat 1 Mol, Gregorian

TEST(ChosenDay, EveryFormOfADayTheCommandLineTakes) {
  const struct {
    const char* text;
    CivilCalendar calendar;
  } cases[] = {
      {"9.9.2.4.8", CivilCalendar::Gregorian},
      {"9.9.2.4.8 5 Lamat 1 Mol", CivilCalendar::Gregorian},
      {"  9.9.2.4.8   5 Lamat 1 Mol G7 ", CivilCalendar::Julian},  // the choice is for dates only
      {"0615-07-24", CivilCalendar::Julian},
      {"0615-07-27", CivilCalendar::Gregorian},
      {"jdn:1945891", CivilCalendar::Gregorian},
  };
  for (const auto& c : cases) {
    const ChosenDay read = ReadChosenDay(QString::fromLatin1(c.text), c.calendar);
    EXPECT_EQ(read.day, kPakal) << c.text;
    EXPECT_TRUE(read.refusal.isEmpty()) << c.text << ": " << read.refusal.toStdString();
  }
  // The ends of the picture's days are taken.
  EXPECT_EQ(ReadChosenDay("0001-01-01", CivilCalendar::Gregorian).day, (CivilDate{1, 1, 1}));
  EXPECT_EQ(ReadChosenDay("9999-12-31", CivilCalendar::Gregorian).day, (CivilDate{9999, 12, 31}));
}

// German is the window's own language; each refusal is one line.
TEST(ChosenDay, ADayThePictureCannotShowOrNoDayIsRefusedWithOneLine) {
  const QString outside =
      QStringLiteral("liegt nicht zwischen 0001-01-01 und 9999-12-31 (gregorianisch), den Tagen, die das Bild zeigt");
  const struct {
    const char* text;
    CivilCalendar calendar;
    QString line;
  } cases[] = {
      {"-3113-08-11", CivilCalendar::Gregorian, "„-3113-08-11“ " + outside},
      {"0000-12-31", CivilCalendar::Gregorian, "„0000-12-31“ " + outside},
      {"0001-01-01", CivilCalendar::Julian, "„0001-01-01“ " + outside},  // 0000-12-30 Gregorian
      {"10000-01-01", CivilCalendar::Gregorian, "„10000-01-01“ " + outside},
      {"jdn:0", CivilCalendar::Gregorian, "„jdn:0“ " + outside},
      {"jdn:99999999999999999999", CivilCalendar::Gregorian, "„jdn:99999999999999999999“ " + outside},
      {"13.0.0.0.0.0", CivilCalendar::Gregorian, "„13.0.0.0.0.0“ " + outside},
      {"zwei", CivilCalendar::Gregorian,
       QStringLiteral("„zwei“ ist kein Tag: möglich sind ein Datum JJJJ-MM-TT, eine Lange Zählung wie "
                      "9.9.2.4.8, auch mit Kalenderrunde (9.9.2.4.8 5 Lamat 1 Mol), und jdn: mit einer "
                      "julianischen Tageszahl")},
      {"1900-02-29", CivilCalendar::Gregorian,
       QStringLiteral("Den Tag „1900-02-29“ gibt es im gregorianischen Kalender nicht")},
      {"1900-02-30", CivilCalendar::Julian,
       QStringLiteral("Den Tag „1900-02-30“ gibt es im julianischen Kalender nicht")},
      {"615-7-24", CivilCalendar::Julian,
       QStringLiteral("„615-7-24“: ein Datum wird JJJJ-MM-TT geschrieben, etwa 0615-07-24")},
      {"jdn:zwei", CivilCalendar::Gregorian,
       QStringLiteral("„jdn:zwei“ ist keine julianische Tageszahl: nach jdn: steht eine ganze Zahl, etwa "
                      "jdn:1945891")},
      {"9.9.2.18.8", CivilCalendar::Gregorian,
       QStringLiteral("„9.9.2.18.8“ ist keine Lange Zählung: fünf Stellen wie 9.9.2.4.8 (Uinal 0 bis 17, die "
                      "anderen 0 bis 19), wahlweise mit Kalenderrunde wie 5 Lamat 1 Mol")},
      {"9.9.2.4.*", CivilCalendar::Gregorian,
       QStringLiteral("„9.9.2.4.*“ enthält ein *, aber ein Tag braucht jede Ziffer und jeden Namen")},
      {"9.9.2.4.8 5 Lamat 2 Mol", CivilCalendar::Gregorian,
       QStringLiteral("„9.9.2.4.8 5 Lamat 2 Mol“ nennt keinen Tag: kein Tag mit der Langen Zählung 9.9.2.4.8 "
                      "hat diese Kalenderrunde")},
  };
  for (const auto& c : cases) {
    const ChosenDay read = ReadChosenDay(QString::fromLatin1(c.text), c.calendar);
    EXPECT_FALSE(read.day) << c.text;
    EXPECT_EQ(read.refusal, c.line) << c.text;
  }
  // A pasted page is echoed cut short.
  const ChosenDay pasted = ReadChosenDay(QString(5000, 'x'), CivilCalendar::Gregorian);
  EXPECT_LT(pasted.refusal.size(), 400);
}

// The refusals speak the window's language, as the entry fields' do.
TEST(ChosenDay, RefusalsSpeakTheWindowsLanguage) {
  const struct {
    const char* translation;
    QString notADay, outside;
  } languages[] = {
      {":/i18n/quoravel_en.qm",
       QStringLiteral("'zwei' is not a day: write a date YYYY-MM-DD, a Long Count such as 9.9.2.4.8, also with "
                      "its Calendar Round (9.9.2.4.8 5 Lamat 1 Mol), or jdn: and a Julian day number"),
       QStringLiteral("'-3113-08-11' is not between 0001-01-01 and 9999-12-31 (Gregorian), the days the "
                      "picture shows")},
      {":/i18n/quoravel_es.qm",
       QStringLiteral("'zwei' no es un día: se escribe una fecha AAAA-MM-DD, una Cuenta Larga como 9.9.2.4.8, "
                      "también con su Rueda Calendárica (9.9.2.4.8 5 Lamat 1 Mol), o jdn: y un número de día "
                      "juliano"),
       QStringLiteral("'-3113-08-11' no está entre 0001-01-01 y 9999-12-31 (gregoriano), los días que muestra la "
                      "imagen")},
  };
  for (const auto& language : languages) {
    QTranslator translator;
    ASSERT_TRUE(translator.load(QString::fromLatin1(language.translation)));
    QCoreApplication::installTranslator(&translator);
    const QString notADay = ReadChosenDay("zwei", CivilCalendar::Gregorian).refusal;
    const QString outside = ReadChosenDay("-3113-08-11", CivilCalendar::Gregorian).refusal;
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(notADay, language.notADay) << language.translation;
    EXPECT_EQ(outside, language.outside) << language.translation;
  }
}

using GoToDay = WindowTest;

// Ctrl+G opens the dialog; `drive` types into it and closes it.
void WithDialog(std::function<void(GoToDayDialog&)> drive, bool& seen) {
  QTimer::singleShot(0, [drive = std::move(drive), &seen] {
    auto* dialog = dynamic_cast<GoToDayDialog*>(QApplication::activeModalWidget());
    seen = dialog != nullptr;
    if (dialog == nullptr) return;
    // Keys go where the focus is: to the dialog's field once the dialog is
    // the active window (the offscreen screen activates only on request).
    dialog->activateWindow();
    QApplication::processEvents();
    drive(*dialog);
  });
}

TEST_F(GoToDay, EachFormShowsThePictureOfItsDay) {
  CalendarState pakal;
  SetCalendarDate(pakal, kPakal.year, kPakal.month, kPakal.day);
  Scene reference;
  const QImage expected = reference.Render(pakal, 984, 651, View()->devicePixelRatioF())
                              .convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(expected.isNull());
  const struct {
    const char* text;
    bool julian;
  } cases[] = {{"9.9.2.4.8", false}, {"9.9.2.4.8 5 Lamat 1 Mol", false}, {"0615-07-24", true}, {"jdn:1945891", false}};
  for (const auto& c : cases) {
    Accept(21, 12, 2012);
    // The window is active again once the last dialog closed.
    form->activateWindow();
    QApplication::processEvents();
    bool seen = false;
    WithDialog(
        [&](GoToDayDialog& dialog) {
          QTest::keyClicks(dialog.dayEdit, QString::fromLatin1(c.text));
          dialog.calendarChoice->setCurrentIndex(c.julian ? 1 : 0);
          QTest::keyClick(dialog.dayEdit, Qt::Key_Return);
        },
        seen);
    QTest::keyClick(View(), Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(seen) << c.text;
    EXPECT_EQ(Current(), kPakal) << c.text;
    EXPECT_EQ(Fields(), (QStringList{"27", "7", "615"})) << c.text;
    EXPECT_TRUE(OnScreen().convertToFormat(QImage::Format_RGB32) == expected) << c.text;
  }
  EXPECT_TRUE(Errors().isEmpty());
}

TEST_F(GoToDay, ARefusedDayKeepsTheDialogOpenWithOneLineAndChangesNothing) {
  Accept(21, 12, 2012);
  QString shown;
  bool stillOpen = false, seen = false;
  WithDialog(
      [&](GoToDayDialog& dialog) {
        QTest::keyClicks(dialog.dayEdit, "-3113-08-11");
        dialog.buttons->button(QDialogButtonBox::Ok)->click();
        shown = dialog.refusalLine->isVisible() ? dialog.refusalLine->text() : QString();
        stillOpen = dialog.isVisible();
        // The dialog grows to show the whole line, however it wraps.
        QApplication::processEvents();
        const QLabel* line = dialog.refusalLine;
        EXPECT_GE(line->height(), line->heightForWidth(line->width()));
        EXPECT_TRUE(dialog.rect().contains(line->geometry()));
        // Typing anew takes the old line away; Escape leaves.
        QTest::keyClick(dialog.dayEdit, Qt::Key_Backspace);
        EXPECT_FALSE(dialog.refusalLine->isVisible());
        QTest::keyClick(dialog.dayEdit, Qt::Key_Escape);
      },
      seen);
  form->action(Command::GoToDay)->trigger();
  ASSERT_TRUE(seen);
  EXPECT_TRUE(stillOpen);
  EXPECT_TRUE(shown.startsWith(QStringLiteral("„-3113-08-11“ liegt nicht zwischen 0001-01-01 und 9999-12-31")))
      << shown.toStdString();
  EXPECT_FALSE(shown.contains('\n'));
  EXPECT_EQ(Current(), (CivilDate{2012, 12, 21}));
  EXPECT_TRUE(Errors().isEmpty()) << "the refusal is the dialog's, not an error box";
}

// The action sits in the picture's context menu beside the others.
TEST_F(GoToDay, IsInThePicturesMenuOnCtrlG) {
  EXPECT_TRUE(View()->actions().contains(form->action(Command::GoToDay)));
  EXPECT_EQ(form->action(Command::GoToDay)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
  EXPECT_EQ(form->action(Command::GoToDay)->text(), QStringLiteral("Gehe zu Tag…"));
}

}  // namespace
}  // namespace quoravel
