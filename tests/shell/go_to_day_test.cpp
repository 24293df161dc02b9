/*
 * Tests ReadChosenDay, which turns what is typed into a CivilDate or a single refusal line, and
 * the Go to day dialog inside the window fixture. The reading tests cover every accepted form: a
 * Long Count with or without its Calendar Round, a date in either calendar, jdn:, the locale's
 * short date, and next or previous searches from the day shown. They also pin the exact German
 * refusals and their English and Spanish translations. The dialog tests call WithDialog before
 * triggering the action: its zero timer fires inside the dialog's own modal loop, where it types
 * and closes the dialog, and the test checks the window after the trigger returns.
 */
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

#include "shell/error_box.h"
#include "shell/go_to_day_dialog.h"
#include "tests/shell/window_fixture.h"

namespace quoravel {
namespace {

// Every accepted form in the first test must read as this Gregorian date; its Julian form,
// 0615-07-24, lies three days earlier in the year's numbering.
constexpr CivilDate kPakal = {615, 7, 27};  // 9.9.2.4.8 5 Lamat 1 Mol, Gregorian

TEST(ChosenDay, EveryFormOfADayTheCommandLineTakes) {
  // The calendar applies to dates only: the Long Count and jdn: forms read the same under either
  // choice, as the Julian row with the Long Count shows.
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
  // 0001-01-01 and 9999-12-31 Gregorian are the first and last days accepted, the same bounds the
  // range refusal below names.
  EXPECT_EQ(ReadChosenDay("9999-12-31", CivilCalendar::Gregorian).day, (CivilDate{9999, 12, 31}));
}

// Passing this locale fixes the short date as day.month.year, so 21.12.2012 and 31.02.1900 read
// the same on any test machine.
const QLocale kGerman(QLocale::German, QLocale::Germany);

// German is the window's own language; each refusal is one line that says
// what the grammar found wrong.
TEST(ChosenDay, ADayThePictureCannotShowOrNoDayIsRefusedWithOneLine) {
  // The shared tail of every range refusal; each case puts the quoted input before it.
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
      {"2.0.0.0.0.0", CivilCalendar::Gregorian, "„2.0.0.0.0.0“ " + outside},
      // The creation as the inscriptions write it: known, and refused only
      // for the years the picture shows.
      {"13.0.0.0.0 4 Ahau 8 Cumku", CivilCalendar::Gregorian,
       QStringLiteral("„13.0.0.0.0 4 Ahau 8 Cumku“ ist die Schöpfung, der 11. August 3114 v. Chr. "
                      "(-3113-08-11); das Bild zeigt nur die Jahre 1 bis 9999")},
      {"zwei", CivilCalendar::Gregorian,
       QStringLiteral("„zwei“ ist kein Tag: möglich sind ein Datum wie 21.12.2012 oder JJJJ-MM-TT, eine Lange "
                      "Zählung wie 9.9.2.4.8, auch mit Kalenderrunde (9.9.2.4.8 5 Lamat 1 Mol), und jdn: mit "
                      "einer julianischen Tageszahl")},
      {"1900-02-29", CivilCalendar::Gregorian,
       QStringLiteral("Den Tag „1900-02-29“ gibt es im gregorianischen Kalender nicht")},
      {"31.02.1900", CivilCalendar::Gregorian,
       QStringLiteral("Den Tag „31.02.1900“ gibt es im gregorianischen Kalender nicht")},
      {"1900-02-30", CivilCalendar::Julian,
       QStringLiteral("Den Tag „1900-02-30“ gibt es im julianischen Kalender nicht")},
      {"615-7-24", CivilCalendar::Julian,
       QStringLiteral("„615-7-24“: ein Datum wird JJJJ-MM-TT geschrieben, etwa 0615-07-24")},
      {"615-7-27", CivilCalendar::Gregorian,
       QStringLiteral("„615-7-27“: ein Datum wird JJJJ-MM-TT geschrieben, etwa 0615-07-27")},
      {"jdn:zwei", CivilCalendar::Gregorian,
       QStringLiteral("„jdn:zwei“ ist keine julianische Tageszahl: nach jdn: steht eine ganze Zahl, etwa "
                      "jdn:1945891")},
      // The grammar's own reason.
      {"9.9.2.18.8", CivilCalendar::Gregorian,
       QStringLiteral("„9.9.2.18.8“: Uinal geht von 0 bis 17, nicht „18“")},
      {"9.9.2.4.8 14 Lamat", CivilCalendar::Gregorian,
       QStringLiteral("„9.9.2.4.8 14 Lamat“: die Zahl des Tzolkin-Datums geht von 1 bis 13, nicht „14“")},
      {"9.9.2.4.8 5 Lamat 1 Mool", CivilCalendar::Gregorian,
       QStringLiteral("„9.9.2.4.8 5 Lamat 1 Mool“: einen Monat „Mool“ gibt es nicht; gemeint ist wohl Mol")},
      {"9.9.2.4", CivilCalendar::Gregorian,
       QStringLiteral("„9.9.2.4“ ist keine Lange Zählung: fünf Stellen wie 9.9.2.4.8 (Uinal 0 bis 17, die "
                      "anderen 0 bis 19), wahlweise mit Kalenderrunde wie 5 Lamat 1 Mol")},
      {"9.9.2.4.*", CivilCalendar::Gregorian,
       QStringLiteral("„9.9.2.4.*“ enthält ein *, aber ein Tag braucht jede Ziffer und jeden Namen")},
      // A wrong Calendar Round: the ones its Long Count has, on the days the
      // picture shows.
      {"9.9.2.4.8 5 Lamat 2 Mol", CivilCalendar::Gregorian,
       QStringLiteral("„9.9.2.4.8 5 Lamat 2 Mol“ nennt keinen Tag: die Lange Zählung 9.9.2.4.8 fällt auf "
                      "5 Lamat 1 Mol (0615-07-27) oder 11 Lamat 11 Muan (8500-09-27)")},
      {"9.12.11.5.18 7 Eznab 11 Yax", CivilCalendar::Julian,
       QStringLiteral("„9.12.11.5.18 7 Eznab 11 Yax“ nennt keinen Tag: die Lange Zählung 9.12.11.5.18 fällt "
                      "auf 6 Eznab 11 Yax (0683-08-26) oder 12 Eznab 1 Cumku (8568-08-29)")},
  };
  // Each case must give no day and exactly its line, quotes and all.
  for (const auto& c : cases) {
    const ChosenDay read = ReadChosenDay(QString::fromUtf8(c.text), c.calendar, kGerman);
    EXPECT_FALSE(read.day) << c.text;
    EXPECT_EQ(read.refusal, c.line) << c.text;
  }
  // A pasted page is echoed cut short.
  const ChosenDay pasted = ReadChosenDay(QString(5000, 'x'), CivilCalendar::Gregorian, kGerman);
  // Five thousand characters give a refusal under 400, so the echo is cut rather than shown whole.
  EXPECT_LT(pasted.refusal.size(), 400);
}

// The short date the window writes, in the order of its language, as the
// day it names; the other forms stay as they are.
TEST(ChosenDay, TheShortDateOfTheWindowsLanguage) {
  // Every row names this one day, including a Long Count row that shows forms other than the short
  // date pay no heed to the locale.
  constexpr CivilDate kEnd = {2012, 12, 21};
  // The same short date is month/day/year in US English, 12/21/2012, and day/month/year in
  // Spanish, 21/12/2012.
  const struct {
    QLocale locale;
    const char* text;
  } cases[] = {
      {kGerman, "21.12.2012"},
      {QLocale(QLocale::English, QLocale::UnitedStates), "12/21/2012"},
      {QLocale(QLocale::Spanish, QLocale::Spain), "21/12/2012"},
      {QLocale(QLocale::English, QLocale::UnitedStates), "2012-12-21"},
      {kGerman, "13.0.0.0.0 4 Ahau 3 Kankin"},
  };
  for (const auto& c : cases) {
    const ChosenDay read = ReadChosenDay(QString::fromLatin1(c.text), CivilCalendar::Gregorian, c.locale);
    EXPECT_EQ(read.day, kEnd) << c.text << " " << c.locale.name().toStdString();
    EXPECT_TRUE(read.refusal.isEmpty()) << c.text << ": " << read.refusal.toStdString();
  }
  // In the Julian calendar the short date is a Julian one.
  EXPECT_EQ(ReadChosenDay("24.07.0615", CivilCalendar::Julian, kGerman).day, kPakal);
}

// The refusals speak the window's language, as the entry fields' do.
TEST(ChosenDay, RefusalsSpeakTheWindowsLanguage) {
  // Each row gives a translation resource, the locale that goes with it, and the three refusals
  // expected in that language.
  const struct {
    const char* translation;
    QLocale locale;
    QString notADay, outside, creation;
  } languages[] = {
      {":/i18n/quoravel_en.qm", QLocale(QLocale::English, QLocale::UnitedStates),
       QStringLiteral("'zwei' is not a day: write a date such as 12/21/2012 or YYYY-MM-DD, a Long Count such as "
                      "9.9.2.4.8, also with its Calendar Round (9.9.2.4.8 5 Lamat 1 Mol), or jdn: and a Julian "
                      "day number"),
       QStringLiteral("'-3113-08-11' is not between 0001-01-01 and 9999-12-31 (Gregorian), the days the "
                      "picture shows"),
       QStringLiteral("'13.0.0.0.0 4 Ahau 8 Cumku' is the creation, 11 August 3114 BC (-3113-08-11); the "
                      "picture shows the years 1 to 9999 only")},
      {":/i18n/quoravel_es.qm", QLocale(QLocale::Spanish, QLocale::Spain),
       QStringLiteral("'zwei' no es un día: se escribe una fecha como 21/12/2012 o AAAA-MM-DD, una Cuenta Larga "
                      "como 9.9.2.4.8, también con su Rueda Calendárica (9.9.2.4.8 5 Lamat 1 Mol), o jdn: y un "
                      "número de día juliano"),
       QStringLiteral("'-3113-08-11' no está entre 0001-01-01 y 9999-12-31 (gregoriano), los días que muestra la "
                      "imagen"),
       QStringLiteral("'13.0.0.0.0 4 Ahau 8 Cumku' es la creación, el 11 de agosto de 3114 a. C. (-3113-08-11); "
                      "la imagen muestra solo los años 1 a 9999")},
  };
  for (const auto& language : languages) {
    QTranslator translator;
    ASSERT_TRUE(translator.load(QString::fromLatin1(language.translation)));
    QCoreApplication::installTranslator(&translator);
    // The locale passed also sets the example date inside the refusal: 12/21/2012 in English,
    // 21/12/2012 in Spanish.
    const auto refusal = [&](const char* text) {
      return ReadChosenDay(QString::fromLatin1(text), CivilCalendar::Gregorian, language.locale).refusal;
    };
    const QString notADay = refusal("zwei");
    const QString outside = refusal("-3113-08-11");
    const QString creation = refusal("13.0.0.0.0 4 Ahau 8 Cumku");
    // The translator is removed before the checks for the same reason as in the failure messages
    // test: it is a local of each pass.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(notADay, language.notADay) << language.translation;
    EXPECT_EQ(outside, language.outside) << language.translation;
    EXPECT_EQ(creation, language.creation) << language.translation;
  }
}

using GoToDay = WindowTest;

// Ctrl+G opens the dialog; `drive` types into it and closes it.
void WithDialog(std::function<void(GoToDayDialog&)> drive, bool& seen) {
  // A zero timer fires only once an event loop runs, which is the dialog's modal loop started by
  // the trigger; WithDialog therefore has to be called before the action is triggered.
  QTimer::singleShot(0, [drive = std::move(drive), &seen] {
    auto* dialog = dynamic_cast<GoToDayDialog*>(QApplication::activeModalWidget());
    // seen tells the test whether a GoToDayDialog was on top; if not, drive never runs and the
    // test's ASSERT_TRUE(seen) fails.
    seen = dialog != nullptr;
    if (dialog == nullptr) return;
    // Keys go where the focus is: to the dialog's field once the dialog is
    // the active window (the offscreen screen activates only on request).
    dialog->activateWindow();
    // Lets the activation take effect before the first key is sent.
    QApplication::processEvents();
    drive(*dialog);
  });
}

TEST_F(GoToDay, EachFormShowsThePictureOfItsDay) {
  CalendarState pakal;
  SetCalendarDate(pakal, kPakal.year, kPakal.month, kPakal.day);
  Scene reference;
  // The reference picture is drawn by a fresh Scene for the same day and device pixel ratio; both
  // sides are converted to RGB32 so only pixels are compared.
  const QImage expected = reference.Render(pakal, 984, 651, View()->devicePixelRatioF())
                              .convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(expected.isNull());
  const struct {
    const char* text;
    bool julian;
  } cases[] = {{"9.9.2.4.8", false}, {"9.9.2.4.8 5 Lamat 1 Mol", false}, {"0615-07-24", true}, {"jdn:1945891", false}};
  for (const auto& c : cases) {
    // Each case starts from 2012-12-21, so a pass shows a move and not the day left by the case
    // before.
    Accept(21, 12, 2012);
    // The window is active again once the last dialog closed.
    form->activateWindow();
    QApplication::processEvents();
    bool seen = false;
    WithDialog(
        [&](GoToDayDialog& dialog) {
          QTest::keyClicks(dialog.dayEdit, QString::fromLatin1(c.text));
          // The calendar is chosen after typing, before Return accepts, so the reading uses the
          // choice made last.
          dialog.calendarChoice->setCurrentIndex(c.julian ? 1 : 0);
          QTest::keyClick(dialog.dayEdit, Qt::Key_Return);
        },
        seen);
    // The dialog is opened by the shortcut that the last test checks.
    QTest::keyClick(View(), Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(seen) << c.text;
    EXPECT_EQ(Current(), kPakal) << c.text;
    // The entry fields hold day, month and year without leading zeros.
    EXPECT_EQ(Fields(), (QStringList{"27", "7", "615"})) << c.text;
    EXPECT_TRUE(OnScreen().convertToFormat(QImage::Format_RGB32) == expected) << c.text;
  }
  // No error box was raised across all four cases.
  EXPECT_TRUE(Errors().isEmpty());
}

TEST_F(GoToDay, ARefusedDayKeepsTheDialogOpenWithOneLineAndChangesNothing) {
  Accept(21, 12, 2012);
  QString shown;
  bool stillOpen = false, seen = false;
  WithDialog(
      [&](GoToDayDialog& dialog) {
        QTest::keyClicks(dialog.dayEdit, "-3113-08-11");
        // Clicking OK, unlike Return, shows that the button takes the same refusal path.
        dialog.buttons->button(QDialogButtonBox::Ok)->click();
        // The text is recorded only if the line is shown, so a hidden line compares as empty.
        shown = dialog.refusalLine->isVisible() ? dialog.refusalLine->text() : QString();
        stillOpen = dialog.isVisible();
        // The dialog grows to show the whole line, however it wraps.
        QApplication::processEvents();
        const QLabel* line = dialog.refusalLine;
        // A label shorter than heightForWidth would cut a wrapped line; its geometry must also lie
        // inside the dialog.
        EXPECT_GE(line->height(), line->heightForWidth(line->width()));
        EXPECT_TRUE(dialog.rect().contains(line->geometry()));
        // Typing anew takes the old line away; Escape leaves.
        QTest::keyClick(dialog.dayEdit, Qt::Key_Backspace);
        // Editing the field hides the old refusal; Escape then closes the dialog so the trigger
        // returns.
        EXPECT_FALSE(dialog.refusalLine->isVisible());
        QTest::keyClick(dialog.dayEdit, Qt::Key_Escape);
      },
      seen);
  form->action(Command::GoToDay)->trigger();
  ASSERT_TRUE(seen);
  EXPECT_TRUE(stillOpen);
  // Shown in the window's direction, whatever was typed (error_box.h).
  EXPECT_TRUE(
      shown.startsWith(ShownLine(QStringLiteral("„-3113-08-11“ liegt nicht zwischen 0001-01-01 und 9999-12-31"))))
      << shown.toStdString();
  EXPECT_FALSE(shown.contains('\n'));
  // The refused reading left the day shown as it was.
  EXPECT_EQ(Current(), (CivilDate{2012, 12, 21}));
  EXPECT_TRUE(Errors().isEmpty()) << "the refusal is the dialog's, not an error box";
}

// "next" and "previous" with a Calendar Round, a Tzolkin or a Haab date
// look from the day shown; what cannot be found says why.
TEST(ChosenDay, SearchesFromTheDayShown) {
  // From 2012-12-21 the next 4 Ahau 8 Cumku is 2032-03-11 and the previous 4 Ahau is 2012-04-05;
  // from 9999-01-01 no next one falls before 9999-12-31.
  const std::int64_t shown = JulianDayNumberOf({2012, 12, 21});
  const std::int64_t nearTheEnd = JulianDayNumberOf({9999, 1, 1});
  const struct {
    const char* text;
    std::int64_t from;
    std::optional<CivilDate> day;
    const char* refusal;
  } cases[] = {
      {"next 4 Ahau 8 Cumku", shown, CivilDate{2032, 3, 11}, ""},
      {"Vorige 4 Ahau", shown, CivilDate{2012, 4, 5}, ""},
      {"next 4 Ahau 8 Cumku", nearTheEnd, std::nullopt, "„next 4 Ahau 8 Cumku“: bis 9999-12-31"},
      {"next 4 Ahau 9 Cumku", shown, std::nullopt, "„next 4 Ahau 9 Cumku“: kein Tag hat"},
      {"next 4 Ahua", shown, std::nullopt, "„next 4 Ahua“: ein Tageszeichen „Ahua“ gibt es nicht"},
      {"next", shown, std::nullopt, "„next“: nach „nächste“ oder „vorige“ steht eine Kalenderrunde"},
  };
  for (const auto& c : cases) {
    const ChosenDay read = ReadChosenDay(QString::fromUtf8(c.text), CivilCalendar::Gregorian, QLocale(), c.from);
    EXPECT_EQ(read.day, c.day) << c.text;
    if (c.day) {
      EXPECT_TRUE(read.refusal.isEmpty()) << c.text << ": " << read.refusal.toStdString();
    } else {
      // Only the start of each refusal is fixed; the rest may vary.
      EXPECT_TRUE(read.refusal.startsWith(QString::fromUtf8(c.refusal))) << c.text << ": " << read.refusal.toStdString();
    }
  }
  // Without a day to start from, a search gives no day.
  EXPECT_FALSE(ReadChosenDay("next 4 Ahau", CivilCalendar::Gregorian).day) << "no day shown, nothing to search from";
}

// The calendar chosen for dates stays chosen the next time.
TEST_F(GoToDay, RemembersTheCalendarChosen) {
  bool seen = false;
  WithDialog(
      [&](GoToDayDialog& dialog) {
        // The dialog is left with Escape, yet the choice is kept for the next dialog.
        dialog.calendarChoice->setCurrentIndex(1);
        QTest::keyClick(dialog.dayEdit, Qt::Key_Escape);
      },
      seen);
  form->action(Command::GoToDay)->trigger();
  ASSERT_TRUE(seen);
  int chosen = -1;
  seen = false;
  WithDialog(
      [&](GoToDayDialog& dialog) {
        chosen = dialog.calendarChoice->currentIndex();
        QTest::keyClick(dialog.dayEdit, Qt::Key_Escape);
      },
      seen);
  form->action(Command::GoToDay)->trigger();
  ASSERT_TRUE(seen);
  EXPECT_EQ(chosen, 1);
}

// The example in the empty field follows the calendar chosen.
TEST_F(GoToDay, ItsExampleFollowsTheCalendarChosen) {
  // Built directly, with a day and a calendar and the form as parent, so its placeholder can be
  // read without showing it.
  GoToDayDialog dialog(JulianDayNumberOf({2012, 12, 21}), CivilCalendar::Gregorian, form.get());
  // The placeholder begins with the date in the chosen calendar and then the Long Count with its
  // Calendar Round; only the date changes when the calendar does.
  EXPECT_TRUE(dialog.dayEdit->placeholderText().startsWith("0615-07-27 · 9.9.2.4.8 5 Lamat 1 Mol"))
      << dialog.dayEdit->placeholderText().toStdString();
  dialog.calendarChoice->setCurrentIndex(1);
  EXPECT_TRUE(dialog.dayEdit->placeholderText().startsWith("0615-07-24 · 9.9.2.4.8 5 Lamat 1 Mol"))
      << dialog.dayEdit->placeholderText().toStdString();
  // Each example is the day the others name.
  const QString julian = dialog.dayEdit->placeholderText().section(QStringLiteral(" · "), 0, 0);
  // The date before the first " · " reads back as kPakal in the Julian calendar.
  EXPECT_EQ(ReadChosenDay(julian, CivilCalendar::Julian).day, kPakal);
}

// The action sits in the picture's context menu beside the others.
TEST_F(GoToDay, IsInThePicturesMenuOnCtrlG) {
  // The action belongs to the picture's own action list, with Ctrl+G and its German text.
  EXPECT_TRUE(View()->actions().contains(form->action(Command::GoToDay)));
  EXPECT_EQ(form->action(Command::GoToDay)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
  EXPECT_EQ(form->action(Command::GoToDay)->text(), QStringLiteral("Gehe zu Tag…"));
}

}  // namespace
}  // namespace quoravel
