// The legend and the explanation: while the window fills its screen their
// body text is at least a 45th of the screen's height and no text is cut;
// they zoom within themselves; they write the Long Count's digits as the
// picture does; and the explanation's numbers are the calendar's, in every
// language the window speaks.
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTranslator>
#include <cmath>
#include <cstdio>

#include "calendar/civil_date.h"
#include "calendar/cycle_lengths.h"
#include "calendar/maya_date.h"
#include "picture/date_text.h"
#include "picture/glyph_font.h"
#include "shell/explanation_window.h"
#include "shell/legend_window.h"
#include "tests/shell/window_fixture.h"

namespace quoravel {
namespace {

using PageWindows = WindowTest;

// A page window of the main window, by its name.
template <class Window>
Window* PageOf(const QWidget& form, const char* name) {
  auto* window = dynamic_cast<Window*>(form.findChild<QDialog*>(QString::fromLatin1(name)));
  EXPECT_NE(window, nullptr) << name;
  return window;
}

// The texts of a page, glyphs and pictures left out.
std::vector<QLabel*> TextsOf(const PageWindow& window) {
  std::vector<QLabel*> texts;
  for (QLabel* label : window.findChild<QWidget*>(QStringLiteral("page"))->findChildren<QLabel*>()) {
    if (!label->text().isEmpty() && label->font().family() != GlyphFontFamily()) texts.push_back(label);
  }
  return texts;
}

QString AllText(const PageWindow& window) {
  QStringList texts;
  for (const QLabel* label : TextsOf(window)) texts << label->text();
  return texts.join(u'\n');
}

QLabel* Named(const PageWindow& window, const char* name) {
  auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
  EXPECT_NE(label, nullptr) << name;
  return label;
}

int RoomBody(const QWidget& window) {
  return static_cast<int>(std::ceil(window.screen()->geometry().height() / double(PageWindow::kRoomShare)));
}

// Every label shows all of itself: as wide as its text, or as high as its
// wrapped lines; the page needs no scrolling sideways; the window's frame
// stands on the screen.
void ExpectNothingCut(PageWindow& window) {
  QApplication::processEvents();
  const auto* scroll = window.findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << "the page is wider than its window";
  EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()));
  for (const QLabel* label : window.findChild<QWidget*>(QStringLiteral("page"))->findChildren<QLabel*>()) {
    const QSize needed = label->wordWrap() ? QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()))
                                           : label->sizeHint();
    EXPECT_GE(label->width(), needed.width()) << label->text().toStdString();
    EXPECT_GE(label->height(), needed.height()) << label->text().toStdString();
  }
}

// The body texts' heights, measured: the least of them.
int LeastTextHeight(const PageWindow& window) {
  int least = 1 << 20;
  for (const QLabel* label : TextsOf(window)) {
    least = std::min({least, QFontInfo(label->font()).pixelSize(), QFontMetrics(label->font()).height()});
  }
  return least;
}

// In a presentation and in full screen the pages write for the room, at
// least a 45th of the screen's height (24 pixels on a 1080-line screen, 48
// on a 2160-line one); back at the desk they write as the window does.
TEST_F(PageWindows, WriteForTheRoomWhileTheWindowFillsTheScreen) {
  form->action(Command::Legend)->trigger();
  form->action(Command::Explanation)->trigger();
  auto* legend = PageOf<LegendWindow>(*form, "Legend");
  auto* explanation = PageOf<ExplanationWindow>(*form, "Explanation");
  ASSERT_NE(legend, nullptr);
  ASSERT_NE(explanation, nullptr);
  const int room = RoomBody(*form);
  for (PageWindow* page : {static_cast<PageWindow*>(legend), static_cast<PageWindow*>(explanation)}) {
    SCOPED_TRACE(page->objectName().toStdString());
    EXPECT_EQ(page->BodyPixels(), PageWindow::kDeskBodyPixels);
    EXPECT_GE(LeastTextHeight(*page), PageWindow::kDeskBodyPixels);
    ExpectNothingCut(*page);
  }
  for (const Command fill : {Command::Presentation, Command::FullScreen}) {
    form->action(fill)->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(form->isFullScreen());
    for (PageWindow* page : {static_cast<PageWindow*>(legend), static_cast<PageWindow*>(explanation)}) {
      SCOPED_TRACE(page->objectName().toStdString());
      page->show();
      QApplication::processEvents();
      EXPECT_GE(page->BodyPixels(), room);
      const int least = LeastTextHeight(*page);
      EXPECT_GE(least, room);
      std::printf("%s on a %d-line screen: body %d px, least text height %d px, window %dx%d\n",
                  qPrintable(page->objectName()), form->screen()->geometry().height(), page->BodyPixels(), least,
                  page->width(), page->height());
      ExpectNothingCut(*page);
    }
    form->action(Command::Leave)->trigger();
    QApplication::processEvents();
    ASSERT_FALSE(form->isFullScreen());
    EXPECT_EQ(legend->BodyPixels(), PageWindow::kDeskBodyPixels);
    EXPECT_EQ(explanation->BodyPixels(), PageWindow::kDeskBodyPixels);
  }
  legend->close();
  explanation->close();
}

// The zoom keys zoom the page they are pressed in and leave the picture
// alone; in a room they never make the text smaller than the room needs.
TEST_F(PageWindows, ZoomWithinThemselves) {
  form->action(Command::Legend)->trigger();
  auto* legend = PageOf<LegendWindow>(*form, "Legend");
  ASSERT_NE(legend, nullptr);
  // The keys go to the active window; the offscreen screen activates only on request.
  QApplication::processEvents();
  legend->activateWindow();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), legend);
  const QLabel* anyText = TextsOf(*legend).front();
  QTest::keyClick(legend, Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(legend->BodyPixels(), 16);  // 13 x 1.25
  EXPECT_EQ(QFontInfo(anyText->font()).pixelSize(), 16);
  EXPECT_DOUBLE_EQ(View()->Zoom(), 1.0) << "the picture zoomed too";
  QTest::keyClick(legend, Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(legend->BodyPixels(), 13);
  for (int i = 0; i < 5; ++i) QTest::keyClick(legend, Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(legend->BodyPixels(), 8) << "two steps down at most";
  QTest::keyClick(legend, Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(legend->BodyPixels(), 13);

  legend->SetForRoom(true);
  const int room = RoomBody(*legend);
  QTest::keyClick(legend, Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(legend->BodyPixels(), room);
  QTest::keyClick(legend, Qt::Key_0, Qt::ControlModifier);
  QTest::keyClick(legend, Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(legend->BodyPixels(), std::lround(std::max(room, 13) * 1.25));
  ExpectNothingCut(*legend);
  legend->close();
}

// The legend says how the glyph line writes its digits and shows them so,
// as does the explanation's example, and both follow the choice.
TEST_F(PageWindows, FollowTheNumeralsChoice) {
  Accept(21, 12, 2012);
  form->action(Command::Legend)->trigger();
  form->action(Command::Explanation)->trigger();
  auto* legend = PageOf<LegendWindow>(*form, "Legend");
  auto* explanation = PageOf<ExplanationWindow>(*form, "Explanation");
  ASSERT_NE(legend, nullptr);
  ASSERT_NE(explanation, nullptr);
  auto pictures = [](const PageWindow& window, const char* name) {
    std::vector<QImage> images;
    for (const QLabel* label : window.findChildren<QLabel*>(QString::fromLatin1(name))) {
      images.push_back(label->pixmap().toImage());
    }
    return images;
  };
  const QString daySigns = Named(*legend, "reading")->text();
  const auto legendDigits = pictures(*legend, "digit");
  const auto exampleDigits = pictures(*explanation, "exampleDigit");
  ASSERT_EQ(legendDigits.size(), 20u);
  ASSERT_EQ(exampleDigits.size(), 5u);
  EXPECT_TRUE(daySigns.contains(QStringLiteral("Tageszeichen")));

  form->action(Command::BarDotNumerals)->trigger();
  EXPECT_NE(Named(*legend, "reading")->text(), daySigns);
  EXPECT_TRUE(Named(*legend, "reading")->text().contains(QStringLiteral("Balken")));
  const auto barDotDigits = pictures(*legend, "digit");
  for (int digit = 0; digit < 20; ++digit) EXPECT_NE(barDotDigits[digit], legendDigits[digit]) << digit;
  const auto barDotExample = pictures(*explanation, "exampleDigit");
  for (int place = 0; place < 5; ++place) EXPECT_NE(barDotExample[place], exampleDigits[place]) << place;
  // 13.0.0.0.0: the four zeros are one numeral, the Baktun another.
  EXPECT_EQ(barDotExample[1], barDotExample[4]);
  EXPECT_NE(barDotExample[0], barDotExample[1]);

  form->action(Command::BarDotNumerals)->trigger();
  EXPECT_EQ(Named(*legend, "reading")->text(), daySigns);
  EXPECT_EQ(pictures(*legend, "digit"), legendDigits);
  legend->close();
  explanation->close();
}

// The explanation's examples follow the shown day while it is open.
TEST_F(PageWindows, TheExplanationFollowsTheDay) {
  Accept(21, 12, 2012);
  form->action(Command::Explanation)->trigger();
  auto* explanation = PageOf<ExplanationWindow>(*form, "Explanation");
  ASSERT_NE(explanation, nullptr);
  EXPECT_TRUE(Named(*explanation, "readTzolkin")->text().contains(QStringLiteral("4 Ahau")));
  StepForwardButton()->click();
  EXPECT_TRUE(Named(*explanation, "readTzolkin")->text().contains(QStringLiteral("5 Imix")));
  EXPECT_TRUE(Named(*explanation, "readHaab")->text().contains(QStringLiteral("4 Kankin")));
  explanation->close();
}

// A paragraph or a heading, not a number or a name.
bool IsSentence(const QLabel& label, int body) {
  if (!label.wordWrap() && QFontInfo(label.font()).pixelSize() <= body) return false;
  return !label.text().contains(QRegularExpression(QStringLiteral("^[-=+×÷ 0-9.,G]*$")));
}

struct Language {
  const char* translation;  // none for German, the window's own
  const char* name;
};
constexpr Language kLanguages[] = {{nullptr, "de"}, {":/i18n/quoravel_en.qm", "en"}, {":/i18n/quoravel_es.qm", "es"}};

QString L(std::int64_t n) { return QLocale().toString(static_cast<qlonglong>(n)); }

QString DateOf(std::int64_t julianDayNumber) {
  const CivilDate date = DateOfJulianDayNumber(julianDayNumber);
  return ShortDateText(date.year, static_cast<int>(date.month), static_cast<int>(date.day));
}

// Every number the explanation gives is the engine's, and every sentence
// is written in the window's language: in German, English and Spanish.
TEST_F(PageWindows, TheExplanationsNumbersAreTheCalendars) {
  QStringList german;
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.name);
    QTranslator translator;
    if (language.translation != nullptr) {
      ASSERT_TRUE(translator.load(QString::fromLatin1(language.translation)));
      QCoreApplication::installTranslator(&translator);
    }
    ExplanationWindow explanation(form.get());
    CalendarState day;
    SetCalendarDate(day, 2012, 12, 21);
    explanation.ShowDay(day);
    const QString text = AllText(explanation);
    for (const std::int64_t n : {kTzolkinNumbers, kDaySigns, kTzolkinDays, kHaabMonths, kDaysPerHaabMonth, kUayebDays,
                                 kHaabDays, kCalendarRoundCommonFactor, kCalendarRoundDays, kCalendarRoundHaabYears,
                                 kCalendarRoundTzolkins, kLordsOfTheNight}) {
      EXPECT_TRUE(text.contains(L(n))) << n;
    }
    for (const std::int64_t days : kLongCountPlaceDays) EXPECT_TRUE(text.contains(L(days))) << days;
    EXPECT_TRUE(text.contains(QStringLiteral("%1 × %2 = %3").arg(L(13), L(20), L(260))));
    EXPECT_TRUE(text.contains(QStringLiteral("%1 × %2 + %3 = %4").arg(L(18), L(20), L(5), L(365))));
    EXPECT_TRUE(text.contains(QStringLiteral("%1 × %2 ÷ %3 = %4").arg(L(260), L(365), L(5), L(18980))));
    // The creation: 4 Ahau 8 Cumku, 11 August 3114 BCE.
    EXPECT_TRUE(text.contains(QStringLiteral("4 Ahau 8 Cumku")));
    EXPECT_TRUE(text.contains(QStringLiteral("3114")));
    EXPECT_TRUE(text.contains(QLocale().monthName(8)));
    // 13 Baktun after it, 13.0.0.0.0 again on 2012-12-21.
    EXPECT_TRUE(text.contains(ShortDateText(2012, 12, 21)));
    EXPECT_TRUE(text.contains(QStringLiteral("13.0.0.0.0")));

    // The shown day: one Calendar Round on, 13.0.0.0.0 and its days, G9.
    EXPECT_TRUE(Named(explanation, "roundReturn")->text().contains(QStringLiteral("4 Ahau 3 Kankin")));
    EXPECT_TRUE(Named(explanation, "roundReturn")->text().contains(ShortDateText(2064, 12, 8)));
    EXPECT_TRUE(Named(explanation, "longCountSum")
                    ->text()
                    .contains(QStringLiteral("%1 × %2 + 0 × %3 + 0 × %4 + 0 × %5 + 0 = %6")
                                  .arg(L(13), L(144000), L(7200), L(360), L(20), L(1872000))));
    EXPECT_TRUE(Named(explanation, "lordOfDay")->text().contains(QStringLiteral("G9")));

    // Every sentence translated: no paragraph or heading stays German.
    int sentences = 0;
    for (const QLabel* label : TextsOf(explanation)) {
      if (!IsSentence(*label, explanation.BodyPixels())) continue;
      ++sentences;
      if (language.translation == nullptr) {
        german << label->text();
      } else {
        EXPECT_FALSE(german.contains(label->text())) << "untranslated: " << label->text().toStdString();
      }
    }
    EXPECT_GT(sentences, 15);
    QCoreApplication::removeTranslator(&translator);
  }
}

// Days whose examples take the other branches: a Calendar Round on lies
// beyond the year 9999, so the one before is named; from 4772 on the five
// places count again from 0.
TEST_F(PageWindows, TheExplanationsExamplesAtTheEndsOfTheRange) {
  ExplanationWindow explanation(form.get());
  const struct {
    CivilDate date;
  } days[] = {{{9990, 6, 1}}, {{5000, 1, 1}}, {{1, 1, 1}}};
  for (const auto& [date] : days) {
    SCOPED_TRACE(date.year);
    CalendarState day;
    SetCalendarDate(day, date.year, date.month, date.day);
    explanation.ShowDay(day);
    const std::int64_t jdn = JulianDayNumberOf(date);
    const MayaDate maya = MayaDateAt(day.JulianDate);
    const QString round = Named(explanation, "roundReturn")->text();
    if (DateOfJulianDayNumber(jdn + kCalendarRoundDays).year > 9999) {
      EXPECT_TRUE(round.contains(DateOf(jdn - kCalendarRoundDays))) << round.toStdString();
    } else {
      EXPECT_TRUE(round.contains(DateOf(jdn + kCalendarRoundDays))) << round.toStdString();
    }
    const QString sum = Named(explanation, "longCountSum")->text();
    const std::int64_t value = LongCountValue(maya.longCount);
    EXPECT_TRUE(sum.contains(QStringLiteral("= %1 ").arg(L(value)))) << sum.toStdString();
    if (maya.dayCount >= kLongCountRoundDays) {
      EXPECT_EQ(value + kLongCountRoundDays, maya.dayCount);
      EXPECT_TRUE(sum.contains(DateOf(jdn - value))) << sum.toStdString();
    } else {
      EXPECT_EQ(value, maya.dayCount);
    }
    EXPECT_TRUE(Named(explanation, "lordOfDay")->text().contains(QStringLiteral("G%1").arg(maya.lord)));
  }
}

}  // namespace
}  // namespace quoravel
