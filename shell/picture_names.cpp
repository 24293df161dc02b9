/*
 * Turns picture items and calendar states into German text for tooltips, a screen reader's
 * description and the clipboard. Day signs, months and Long Count places are named in a colonial
 * and a modern spelling, collapsed to one where they match; the other phrases go through tr.
 * Description and DateAsText both take the Maya date from the state's Julian date and the
 * formatted read-outs from ReadOutsOf, and DateAsText adds a Julian calendar line only when
 * JulianDate gives one.
 */
#include "shell/picture_names.h"

#include <QCalendar>
#include <QLocale>
#include <string_view>

#include "calendar/long_count.h"
#include "calendar/maya_date.h"
#include "calendar/maya_date_text.h"
#include "calendar/maya_names.h"
#include "picture/date_text.h"
#include "picture/read_outs.h"

namespace quoravel {
namespace {

// Built from pointer and length, so the view needs no terminating zero; each byte is read as one
// Latin-1 character.
QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// "Ahau (Ajaw)", or the one name where both spellings agree ("Imix").
QString BothSpellings(std::string_view colonial, std::string_view modern) {
  if (colonial == modern) return Latin1(colonial);
  return Latin1(colonial) + QStringLiteral(" (") + Latin1(modern) + u')';
}

// The modern spellings of the five places, beside the calendar's own names.
constexpr const char* kLongCountModernUnits[] = {"B'ak'tun", "K'atun", "Tun", "Winal", "K'in"};

}  // namespace

QString PictureNames::DaySignName(int sign) {
  return BothSpellings(TzolkinName(sign, Spelling::Colonial), TzolkinName(sign, Spelling::Modern));
}

QString PictureNames::MonthName(int month) {
  return BothSpellings(HaabName(month, Spelling::Colonial), HaabName(month, Spelling::Modern));
}

// place indexes the array directly, so it must be 0..4 here and in LongCountUnitName.
QString PictureNames::LongCountUnit(int place) { return QString::fromLatin1(kLongCountUnits[place]); }

QString PictureNames::LongCountUnitName(int place) {
  return BothSpellings(kLongCountUnits[place], kLongCountModernUnits[place]);
}

// Day sign and month values are shown plus one, so value 19 reads as day sign 20 of 20. Only the
// day sign, number, Haab' day and month texts reach the current-day line at the end; every other
// case returns at once.
QString PictureNames::Of(const PictureItem& item, LongCountNumerals numerals) {
  QString name;
  switch (item.kind) {
    case PictureItemKind::DaySign:
    case PictureItemKind::SignName:
      name = tr("%1, Tageszeichen %2 von 20").arg(DaySignName(item.value)).arg(item.value + 1);
      break;
    case PictureItemKind::Number:
      name = tr("Zahl %1, eine der dreizehn Zahlen des Tzolk'in").arg(item.value);
      break;
    case PictureItemKind::HaabDay:
      name = tr("Tag %1 des Monats %2").arg(item.value).arg(MonthName(item.month));
      break;
    case PictureItemKind::MonthGlyph:
    case PictureItemKind::MonthName:
      name = tr("%1, Monat %2 von 19").arg(MonthName(item.value)).arg(item.value + 1);
      break;
    case PictureItemKind::LongCountGlyph:
      // Bar-and-dot digits name only the place and value; otherwise the digit's day sign comes
      // from DaySignOfDigit and is named from TzolkinNames alone, in one spelling.
      if (numerals == LongCountNumerals::BarDot) {
        return tr("%1 %2, geschrieben in Balken und Punkten")
            .arg(QString::fromLatin1(kLongCountUnits[item.place]))
            .arg(item.value);
      }
      name = tr("%1 %2, gezeichnet als das Tageszeichen %3")
                 .arg(QString::fromLatin1(kLongCountUnits[item.place]))
                 .arg(item.value)
                 .arg(Latin1(TzolkinNames[DaySignOfDigit(item.value)]));
      return name;
    case PictureItemKind::TzolkinReadOut:
      return tr("Das Tzolk'in-Datum: eine Zahl von 1 bis 13 und eines der zwanzig Tageszeichen");
    case PictureItemKind::HaabReadOut:
      return tr("Das Haab'-Datum: ein Tag von 0 bis 19 und einer der neunzehn Monate");
    case PictureItemKind::DateReadOut:
      return tr("Das gregorianische Datum");
    case PictureItemKind::LongCountReadOut:
      return tr("Die Lange Zählung: die Tage seit ihrem Tag null, in Baktun (144 000 Tage), "
                "Katun (7200), Tun (360), Uinal (20) und Kin (1)");
  }
  if (item.current) name += u'\n' + tr("Der gezeigte Tag: hier abzulesen, wo die Räder ineinandergreifen.");
  return name;
}

QString PictureNames::Description(const CalendarState& state) {
  const MayaDate maya = MayaDateAt(state.JulianDate);
  const ReadOuts texts = ReadOutsOf(state);
  const LongCountDigits& lc = maya.longCount;
  const QString longCount = QStringLiteral("%1.%2.%3.%4.%5")
                                .arg(lc.Baktun).arg(lc.Katun).arg(lc.Tun).arg(lc.Uinal).arg(lc.Kin);
  // The date and the Long Count go in one arg call, so %5 and %6 are filled in one pass and
  // nothing inside the date text can be taken for a marker.
  return tr("Tzolk'in %1 %2, Haab' %3 %4, gregorianisch %5, Lange Zählung %6, Herr der Nacht G%7")
      .arg(state.TzolkinNumber)
      .arg(DaySignName(state.TzolkinSign))
      .arg(state.HaabDay)
      .arg(MonthName(state.HaabMonth))
      .arg(texts.date, longCount)
      .arg(maya.lord);
}

// The shown Gregorian day becomes a Julian day number and is turned back into a date of the Julian
// calendar, then written in the system locale with Qt's Julian calendar.
QString PictureNames::JulianDate(const CalendarState& state) {
  const CivilDate gregorian{state.CurYear, state.CurMonth, state.CurDay};
  // From the reform on the result is empty, which DateAsText takes as no Julian line.
  if (!IsBeforeReform(gregorian)) return {};
  const CivilDate julian = DateOfJulianDayNumber(JulianDayNumberOf(gregorian, CivilCalendar::Gregorian),
                                                 CivilCalendar::Julian);
  return tr("julianisch %1")
      .arg(ShortDateText(julian.year, static_cast<int>(julian.month), static_cast<int>(julian.day), QLocale::system(),
                         QCalendar(QCalendar::System::Julian)));
}

// Lines in order: Tzolk'in, Haab', Gregorian, Julian when there is one, Long Count, Lord of the
// Night and the dotted Maya date, each ending in a newline, the last one too.
QString PictureNames::DateAsText(const CalendarState& state) {
  const ReadOuts texts = ReadOutsOf(state);
  const MayaDate maya = MayaDateAt(state.JulianDate);
  const QString julian = JulianDate(state);
  // Last, the day as inscriptions are transcribed ("13.0.0.0.0 4 Ahau 3 Kankin G9"),
  // the form quoravel-cli reads and writes.
  return texts.tzolkin + u'\n' + texts.haab + u'\n' + texts.date + u'\n' +
         (julian.isEmpty() ? QString() : julian + u'\n') + texts.longCount + u'\n' +
         tr("Herr der Nacht G%1").arg(maya.lord) + u'\n' + Latin1(MayaDateText(maya, Spelling::Colonial)) + u'\n';
}

}  // namespace quoravel
