/*
 * Builds the explanation page once, then refills the parts that follow the shown day. The
 * constructor calls the Add methods in page order; each adds a heading, a paragraph whose numbers
 * come from the cycle-length constants, and grids of labels and pictures. Only the labels that
 * change with the day are kept in members. ShowDay fills those members from a CalendarState, and
 * both ShowDay and SetNumerals end in RedrawDigits, which draws the five Long Count digits from
 * digitValues_ in the style held in numerals_. Pictures are given as functions of a pixel height,
 * so each can be drawn again at any size.
 */
#include "shell/explanation_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QStringList>
#include <QVBoxLayout>
#include <cmath>

#include "calendar/civil_date.h"
#include "calendar/correlation.h"
#include "calendar/cycle_lengths.h"
#include "calendar/long_count.h"
#include "calendar/maya_date.h"
#include "picture/date_text.h"
#include "shell/page_pictures.h"
#include "shell/picture_names.h"
#include "shell/window_commands.h"

namespace quoravel {
namespace {

// Sizes in body heights.
constexpr double kGapEm = 0.9;
constexpr double kNumberEm = 1.3;
constexpr double kDaySignEm = 2.4;
constexpr double kMonthEm = 4.0;
constexpr double kDigitEm = 2.4;
constexpr double kReadNumberEm = 2.0;
constexpr double kReadGlyphEm = 3.0;
// The days of the Tzolk'in shown in a row from 1 Imix, enough to show the
// numbers start again while the signs go on; so many to a line.
constexpr int kTzolkinDaysShown = 15;
// Fifteen days at eight to a line make two lines, of 8 and 7 days, and each line takes two grid
// rows.
constexpr int kTzolkinDaysPerLine = 8;
// The Haab' grid holds kHaabMonths + 1 pictures, the Uayeb included; with 18 months, 19 cells at
// seven to a line fill lines of 7, 7 and 5.
constexpr int kMonthsPerLine = 7;
// The Baktun the inscriptions give the creation, reached again in 2012.
constexpr std::int64_t kThirteenBaktun = 13;
// The years the window shows.
constexpr int kFirstWindowYear = 1;
// InWindowYears compares a day's year with these bounds to choose which Calendar Round return is
// shown.
constexpr int kLastWindowYear = 9999;

// The bytes are read as Latin-1 with the length passed, so the view need not end in a null
// character.
QString Name(std::string_view name) { return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())); }

QString TzolkinText(const Tzolkin& day) {
  return QStringLiteral("%1 %2").arg(day.number).arg(Name(TzolkinNames[day.sign]));
}

// The paragraph counts Haab' days from 0, so a month's first day reads as 0 followed by the
// month's name.
QString HaabText(const Haab& day) { return QStringLiteral("%1 %2").arg(day.day).arg(Name(HaabNames[day.month])); }

// Grouped in the user's locale, so 144000 reads 144.000 under German settings; the page's counts
// of days go through here.
QString Number(std::int64_t n) { return QLocale().toString(static_cast<qlonglong>(n)); }

// A day by its Julian day number, as the window writes dates.
QString DateText(std::int64_t julianDayNumber) {
  // Converts the day number to a civil date first, then formats it as the window writes dates;
  // used for the round's return, the thirteenth Baktun and the start of a later era.
  const CivilDate date = DateOfJulianDayNumber(julianDayNumber);
  return ShortDateText(date.year, static_cast<int>(date.month), static_cast<int>(date.day));
}

bool InWindowYears(std::int64_t julianDayNumber) {
  // Only the year is compared, so every day of years 1 through 9999 counts as inside.
  const std::int32_t year = DateOfJulianDayNumber(julianDayNumber).year;
  return year >= kFirstWindowYear && year <= kLastWindowYear;
}

// A Julian date turns over at noon, so half a day is added before flooring: 2456282.5, the
// midnight starting a day, gives 2456283, and so does 2456283.4 (2456283.9 floored). floor, unlike
// a cast, also rounds negative dates down.
std::int64_t DayNumberOf(double julianDate) { return static_cast<std::int64_t>(std::floor(julianDate + 0.5)); }

// Nothing yet, `pixels` high: a picture the day fills in.
QImage Blank(int pixels) {
  // The height is at least 1, so a zero or negative size still yields a valid image; one pixel
  // wide and transparent, it shows nothing until ShowDay or SetNumerals gives Redraw a real
  // drawing.
  QImage blank(1, std::max(1, pixels), QImage::Format_ARGB32_Premultiplied);
  blank.fill(Qt::transparent);
  return blank;
}

}  // namespace

// The sections are added in reading order and PageBuilt comes last, once every widget is in the
// column; the day's labels are null until the constructor returns, so ShowDay cannot run before
// then.
ExplanationWindow::ExplanationWindow(QWidget* parent) : PageWindow(parent, QStringLiteral("Explanation")) {
  setWindowTitle(tr("Erklärung"));
  auto* column = new QVBoxLayout(Page());
  Space(column, kGapEm);
  AddTzolkin(column);
  AddHaab(column);
  AddCalendarRound(column);
  AddLongCount(column);
  AddLords(column);
  AddReading(column);
  column->addStretch(1);
  PageBuilt();
}

void ExplanationWindow::AddTzolkin(QVBoxLayout* column) {
  column->addWidget(Heading(tr("Der Tzolk'in: %1 Tage").arg(Number(kTzolkinDays))));
  column->addWidget(Paragraph(
      tr("Jeden Tag rücken eine Zahl von 1 bis %1 und eines der %2 Tageszeichen zugleich um eins weiter. "
         "Auf %1 folgt wieder 1, auf das letzte Zeichen, %3, wieder das erste, %4. Weil %1 und %2 außer 1 "
         "keinen gemeinsamen Teiler haben, steht dieselbe Zahl erst nach %1 × %2 = %5 Tagen wieder beim selben "
         "Zeichen.")
          .arg(Number(kTzolkinNumbers), Number(kDaySigns), Name(TzolkinNames[kDaySigns - 1]), Name(TzolkinNames[0]),
               Number(kTzolkinDays))));
  // The first days of a round, from 1 Imix: each day's number over its sign.
  std::int64_t first = 0;
  while (TzolkinOf(first) != Tzolkin{1, 0}) ++first;
  // The search above starts at day count 0 and stops at the first day numbered 1 under sign 0,
  // where the shown row begins.
  auto* days = new QGridLayout;
  Space(days, kGapEm / 2);
  for (int k = 0; k < kTzolkinDaysShown; ++k) {
    const Tzolkin day = TzolkinOf(first + k);
    const int line = k / kTzolkinDaysPerLine, place = k % kTzolkinDaysPerLine;
    QLabel* number = Text(QString::number(day.number), kNumberEm, true);
    number->setAlignment(Qt::AlignCenter);
    days->addWidget(number, 2 * line, place);
    days->addWidget(Glyphs(QString(QChar(DaySignChar(day.sign))), kDaySignEm), 2 * line + 1, place);
  }
  // The stretch in the column after the last place keeps the cells packed to the left instead of
  // spread over the width.
  days->setColumnStretch(kTzolkinDaysPerLine, 1);
  column->addLayout(days);
  // The day kTzolkinNumbers - 1 after the start carries the highest number; the next one has 1
  // again while its sign keeps moving on. With 13 numbers these are days 12 and 13 of the row.
  column->addWidget(Paragraph(tr("Die ersten Tage einer Runde: auf %1 folgt %2.")
                                  .arg(TzolkinText(TzolkinOf(first + kTzolkinNumbers - 1)),
                                       TzolkinText(TzolkinOf(first + kTzolkinNumbers)))));
}

void ExplanationWindow::AddHaab(QVBoxLayout* column) {
  column->addWidget(Heading(tr("Der Haab': %1 Tage").arg(Number(kHaabDays))));
  column->addWidget(Paragraph(
      tr("Der Haab' hat %1 Monate zu je %2 Tagen, gezählt von 0 bis %3: das sind %4 Tage. Danach kommen die "
         "%5 Tage des %6, gezählt von 0 bis %7: %1 × %2 + %5 = %8 Tage.")
          .arg(Number(kHaabMonths), Number(kDaysPerHaabMonth), Number(kDaysPerHaabMonth - 1),
               Number(kHaabMonths * kDaysPerHaabMonth), Number(kUayebDays), Name(HaabNames[kHaabMonths]),
               Number(kUayebDays - 1), Number(kHaabDays))));
  auto* months = new QGridLayout;
  Space(months, kGapEm / 2);
  // The bound is inclusive, so the last cell is HaabNames[kHaabMonths], the Uayeb the paragraph
  // above names.
  for (int month = 0; month <= kHaabMonths; ++month) {
    const int line = month / kMonthsPerLine, place = month % kMonthsPerLine;
    // The month is captured by value, so the picture can be drawn again at a new size after the
    // loop has ended.
    months->addWidget(Picture([month](int pixels) { return MonthGlyphPicture(month, pixels); }, kMonthEm), 2 * line,
                      place);
    QLabel* name = Text(Name(HaabNames[month]));
    name->setAlignment(Qt::AlignCenter);
    months->addWidget(name, 2 * line + 1, place);
  }
  months->setColumnStretch(kMonthsPerLine, 1);
  column->addLayout(months);
}

void ExplanationWindow::AddCalendarRound(QVBoxLayout* column) {
  column->addWidget(Heading(tr("Die Kalenderrunde: %1 Haab'-Jahre").arg(Number(kCalendarRoundHaabYears))));
  column->addWidget(Paragraph(
      tr("Tzolk'in und Haab' laufen nebeneinander wie zwei Zahnräder. Dieselbe Verbindung beider kehrt erst "
         "wieder, wenn beide zugleich ganze Runden hinter sich haben: nach dem kleinsten gemeinsamen Vielfachen "
         "von %1 und %2. Ihr größter gemeinsamer Teiler ist %3, also sind es %1 × %2 ÷ %3 = %4 Tage: %5 Runden "
         "des Tzolk'in und %6 Haab'-Jahre.")
          .arg(Number(kTzolkinDays), Number(kHaabDays), Number(kCalendarRoundCommonFactor),
               Number(kCalendarRoundDays), Number(kCalendarRoundTzolkins), Number(kCalendarRoundHaabYears))));
  roundReturn_ = Paragraph({});
  roundReturn_->setObjectName(QStringLiteral("roundReturn"));
  column->addWidget(roundReturn_);
}

void ExplanationWindow::AddLongCount(QVBoxLayout* column) {
  column->addWidget(Heading(tr("Die Lange Zählung")));
  const MayaDate creation = MayaDateOf(0);
  const CivilDate day = DateOfJulianDayNumber(kGmtCorrelation);
  const QString creationDate = tr("%1. %2 %3 v. Chr.")
                                   .arg(day.day)
                                   .arg(QLocale().monthName(static_cast<int>(day.month)))
                                   .arg(1 - day.year);
  // The Tun's length is the Tun's units times the Uinal's days, at indexes 2 and 1 of arrays
  // counted from the Kin up: 18 × 20 = 360. The thirteenth Baktun lies 13 × kDaysPerBaktun days
  // after the creation's day number.
  column->addWidget(Paragraph(
      tr("Die Lange Zählung zählt die Tage seit ihrem Anfangstag, %1 %2, dem %3 (gregorianisch, nach der "
         "GMT-Korrelation). Sie schreibt ihre Zahl in fünf Stellen; jede zählt von 0 bis 19, nur der Uinal bis "
         "17, so dass ein Tun %4 × %5 = %6 Tage hat. Am %7 waren %8 Baktun vergangen: die Zählung stand auf "
         "%8.0.0.0.0.")
          .arg(TzolkinText(creation.tzolkin), HaabText(creation.haab), creationDate, Number(kLongCountPlaceUnits[2]),
               Number(kLongCountPlaceDays[1]), Number(kLongCountPlaceDays[2]),
               DateText(kGmtCorrelation + kThirteenBaktun * kDaysPerBaktun), QString::number(kThirteenBaktun))));
  // The places from the Kin up, each in units of the one below and in days.
  auto* places = new QGridLayout;
  Space(places, kGapEm);
  // Rows run from the Kin (k = 0) up, while place counts from the Baktun, hence place = 4 - k.
  // LongCountUnit(place + 1) names the next smaller place, so the Kin's row, having none below it,
  // skips the middle column.
  for (int k = 0; k < static_cast<int>(kLongCountPlaceDays.size()); ++k) {
    const int place = 4 - k;  // 0 is the Baktun
    places->addWidget(Text(QStringLiteral("1 %1").arg(PictureNames::LongCountUnitName(place)), 1.0, true), k, 0);
    if (k > 0) {
      places->addWidget(Text(QStringLiteral("= %1 %2")
                                 .arg(Number(kLongCountPlaceUnits[k]))
                                 .arg(PictureNames::LongCountUnit(place + 1))),
                        k, 1);
    }
    // Only a place worth one day, the Kin, takes the singular.
    const QString days = kLongCountPlaceDays[k] == 1 ? tr("= 1 Tag") : tr("= %1 Tage").arg(Number(kLongCountPlaceDays[k]));
    QLabel* inDays = Text(days);
    inDays->setObjectName(QStringLiteral("placeDays"));
    places->addWidget(inDays, k, 2);
  }
  places->setColumnStretch(3, 1);
  column->addLayout(places);

  column->addWidget(Paragraph(tr("Der gezeigte Tag, Stelle für Stelle:")));
  auto* digits = new QGridLayout;
  Space(digits, kGapEm / 2);
  // The example digits read left to right from the Baktun at place 0 to the Kin at place 4, as a
  // Long Count is written; each column stacks picture, number and unit name.
  for (int place = 0; place < 5; ++place) {
    digits_[place] = Picture(Blank, kDigitEm);
    digits_[place]->setObjectName(QStringLiteral("exampleDigit"));
    digits->addWidget(digits_[place], 0, place);
    digitNumbers_[place] = Text({}, kNumberEm, true);
    digitNumbers_[place]->setAlignment(Qt::AlignCenter);
    digits->addWidget(digitNumbers_[place], 1, place);
    QLabel* unit = Text(PictureNames::LongCountUnit(place));
    unit->setAlignment(Qt::AlignCenter);
    digits->addWidget(unit, 2, place);
  }
  digits->setColumnStretch(5, 1);
  column->addLayout(digits);
  longCountSum_ = Paragraph({});
  longCountSum_->setObjectName(QStringLiteral("longCountSum"));
  column->addWidget(longCountSum_);
}

void ExplanationWindow::AddLords(QVBoxLayout* column) {
  column->addWidget(Heading(tr("Die neun Herren der Nacht")));
  column->addWidget(Paragraph(
      tr("Neben Tzolk'in und Haab' zählten die Maya %1 Herren der Nacht: jeder Tag steht unter einem von ihnen, "
         "am nächsten Tag folgt der nächste, nach %1 Tagen beginnt die Reihe von vorn. Ihre Namen sind nicht "
         "sicher gelesen; die Forschung nennt sie G1 bis G%1. Der Anfangstag der Langen Zählung steht unter "
         "G%2, und weil ein Tun %3 = %4 × %1 Tage hat, endet jeder Tun unter G%2. Das Bild zeigt die Herren "
         "nicht.")
          .arg(Number(kLordsOfTheNight), QString::number(kLordOfTunEndings), Number(kLongCountPlaceDays[2]),
               Number(kLongCountPlaceDays[2] / kLordsOfTheNight))));
  auto* lords = new QGridLayout;
  Space(lords, kGapEm);
  // Label lord holds G(lord + 1); ShowDay frames the one that matches the day's 1-based lord.
  for (int lord = 0; lord < static_cast<int>(lords_.size()); ++lord) {
    lords_[lord] = Text(QStringLiteral("G%1").arg(lord + 1), kNumberEm, true);
    lords_[lord]->setAlignment(Qt::AlignCenter);
    lords->addWidget(lords_[lord], 0, lord);
  }
  lords->setColumnStretch(static_cast<int>(lords_.size()), 1);
  column->addLayout(lords);
  lordOfDay_ = Paragraph({});
  lordOfDay_->setObjectName(QStringLiteral("lordOfDay"));
  column->addWidget(lordOfDay_);
}

void ExplanationWindow::AddReading(QVBoxLayout* column) {
  column->addWidget(Heading(tr("So liest man die Räder")));
  column->addWidget(Paragraph(
      tr("Rechts am kleinen Rad greifen die drei Räder ineinander; dort steht der Tag. Die Zahl auf dem kleinen "
         "Rad und das Tageszeichen auf dem Ring daneben ergeben den Tzolk'in, Tag und Monatsglyphe auf dem großen "
         "Rad, wo es in den Ring greift, den Haab'. Mit jedem Tag dreht sich jedes Rad um einen seiner Zähne "
         "weiter, das große gegen die beiden anderen. Die Lesehilfe (%1) rahmt diese Stellen im Bild ein.")
          .arg(CommandKeyNames(CommandOf(Command::ReadingGuide)))));
  // Two rows of the gears' reading: number, sign and Tzolk'in above, Haab' day, month glyph and
  // Haab' below, all empty until ShowDay fills them.
  auto* reading = new QGridLayout;
  Space(reading, kGapEm);
  readNumber_ = Text({}, kReadNumberEm, true);
  readSign_ = Glyphs({}, kReadGlyphEm);
  readTzolkin_ = Text({});
  readHaabDay_ = Text({}, kReadNumberEm, true);
  readMonth_ = Picture(Blank, kReadGlyphEm);
  readHaab_ = Text({});
  readTzolkin_->setObjectName(QStringLiteral("readTzolkin"));
  readHaab_->setObjectName(QStringLiteral("readHaab"));
  QLabel* const rows[2][3] = {{readNumber_, readSign_, readTzolkin_}, {readHaabDay_, readMonth_, readHaab_}};
  for (int row = 0; row < 2; ++row) {
    for (int c = 0; c < 3; ++c) reading->addWidget(rows[row][c], row, c);
  }
  reading->setColumnStretch(3, 1);
  column->addLayout(reading);
}

void ExplanationWindow::ShowDay(const CalendarState& state) {
  // shownDay_ starts empty, so the first call always fills the page; a repeat of the same Julian
  // date is skipped, and a new numeral style goes through SetNumerals instead.
  if (shownDay_ == state.JulianDate) return;
  shownDay_ = state.JulianDate;
  const MayaDate maya = MayaDateAt(state.JulianDate);
  const std::int64_t dayNumber = DayNumberOf(state.JulianDate);

  // The same Calendar Round one round later, or where that lies beyond the
  // window's years, one round before.
  const QString round = TzolkinText(maya.tzolkin) + u' ' + HaabText(maya.haab);
  // The return one round later is shown only if its year stays within 1 through 9999; otherwise
  // the round before is given, as for a day in 9990 whose next return lies past the last year.
  if (InWindowYears(dayNumber + kCalendarRoundDays)) {
    roundReturn_->setText(tr("Der gezeigte Tag, %1, kehrt am %2 wieder, %3 Tage später.")
                              .arg(round, DateText(dayNumber + kCalendarRoundDays), Number(kCalendarRoundDays)));
  } else {
    roundReturn_->setText(tr("Der gezeigte Tag, %1, stand zuletzt am %2, %3 Tage früher.")
                              .arg(round, DateText(dayNumber - kCalendarRoundDays), Number(kCalendarRoundDays)));
  }

  // The Long Count's digits and what they add up to.
  const LongCountDigits& lc = maya.longCount;
  // Stored in written order, Baktun first, so RedrawDigits can draw them again when only the
  // numeral style changes.
  digitValues_ = {lc.Baktun, lc.Katun, lc.Tun, lc.Uinal, lc.Kin};
  QStringList terms;
  for (int place = 0; place < 5; ++place) {
    digitNumbers_[place]->setText(QString::number(digitValues_[place]));
    // kLongCountPlaceDays counts from the Kin up, so place p's unit sits at 4 - p. For 13.0.0.0.0
    // the terms read 13 × 144000, 0 × 7200, 0 × 360, 0 × 20 and a bare 0, the Kin's unit of 1
    // being left out.
    const std::int64_t unit = kLongCountPlaceDays[4 - place];
    terms << (unit == 1 ? Number(digitValues_[place]) : QStringLiteral("%1 × %2").arg(Number(digitValues_[place]), Number(unit)));
  }
  RedrawDigits();
  const std::int64_t value = LongCountValue(lc);
  const std::int64_t era = LongCountEraOf(maya.dayCount);
  const QString sum = terms.join(QStringLiteral(" + "));
  // Era 0 counts from the creation. Otherwise dayNumber minus the five places' value is the day
  // they last stood at 0.0.0.0.0, and kLongCountRoundDays × era is the number of days counted
  // before it.
  if (era == 0) {
    longCountSum_->setText(tr("%1 = %2 Tage seit dem Anfangstag.").arg(sum, Number(value)));
  } else {
    const std::int64_t eraStart = dayNumber - value;
    longCountSum_->setText(tr("%1 = %2 Tage seit dem %3, an dem die fünf Stellen nach %4 Tagen wieder bei 0 "
                              "begannen.")
                               .arg(sum, Number(value), DateText(eraStart), Number(kLongCountRoundDays * era)));
  }

  // lords_[0] is G1, so the box goes on index maya.lord - 1, and every other label loses its
  // frame, clearing the previous day's box.
  for (int lord = 0; lord < static_cast<int>(lords_.size()); ++lord) {
    lords_[lord]->setFrameShape(lord + 1 == maya.lord ? QFrame::Box : QFrame::NoFrame);
  }
  lordOfDay_->setText(tr("Der gezeigte Tag steht unter G%1.").arg(maya.lord));

  readNumber_->setText(QString::number(maya.tzolkin.number));
  readSign_->setText(QString(QChar(DaySignChar(maya.tzolkin.sign))));
  readTzolkin_->setText(tr("= Tzolk'in %1").arg(TzolkinText(maya.tzolkin)));
  readHaabDay_->setText(QString::number(maya.haab.day));
  const int month = maya.haab.month;
  // The month is captured by value, as in AddHaab, so a redraw at another size draws the same
  // month.
  Redraw(readMonth_, [month](int pixels) { return MonthGlyphPicture(month, pixels); });
  readHaab_->setText(tr("= Haab' %1").arg(HaabText(maya.haab)));
}

void ExplanationWindow::SetNumerals(LongCountNumerals numerals) {
  // An unchanged style redraws nothing. Before the first ShowDay, digitValues_ is all zeros, so a
  // change then draws five zero digits in the new style.
  if (numerals == numerals_) return;
  numerals_ = numerals;
  RedrawDigits();
}

void ExplanationWindow::RedrawDigits() {
  for (int place = 0; place < 5; ++place) {
    const int digit = digitValues_[place];
    // numerals_ is copied into each callback, so a picture keeps the style it was made with until
    // the next RedrawDigits replaces it.
    Redraw(digits_[place], [digit, numerals = numerals_](int pixels) { return DigitPicture(digit, numerals, pixels); });
  }
}

}  // namespace quoravel
