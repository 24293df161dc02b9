#include "shell/day_messages.h"

#include <QStringList>

#include "calendar/correlation.h"
#include "calendar/date_serial.h"
#include "calendar/iso_date.h"
#include "calendar/long_count.h"
#include "calendar/maya_date_text.h"
#include "picture/date_text.h"

namespace quoravel {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// "a, b oder c".
QString OneOf(const QStringList& items) {
  if (items.size() < 2) return items.join(QString());
  return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) +
         DayMessages::tr(" oder ") + items.last();
}

// How a place of a count is called in a refusal.
QString PlaceName(const CountPlace& place) {
  switch (place.kind) {
    case CountPlace::Kind::LongCountUnit: return QString::fromLatin1(LongCountUnitName(place.unit));
    case CountPlace::Kind::AboveBaktun: return DayMessages::tr("eine Stelle über dem Baktun");
    case CountPlace::Kind::TzolkinNumber: return DayMessages::tr("die Zahl des Tzolkin-Datums");
    case CountPlace::Kind::HaabDay:
      return place.month ? DayMessages::tr("ein Tag des Monats %1")
                               .arg(QString::fromLatin1(HaabName(*place.month, Spelling::Colonial)))
                         : DayMessages::tr("ein Haab-Tag");
    case CountPlace::Kind::Lord: break;
  }
  return DayMessages::tr("der Herr der Nacht");
}

QString CountPlaceRefusal(const QString& typed, const CountPlaceProblem& problem) {
  const QString word = QString::fromStdString(problem.typed);
  const QString name = PlaceName(problem.place);
  switch (problem.kind) {
    case CountPlaceProblem::Kind::NotANumber:
      return DayMessages::tr("„%1“: „%2“ ist keine Zahl").arg(typed, word);
    case CountPlaceProblem::Kind::TooLarge:
      return DayMessages::tr("„%1“: %2 geht von %3 bis %4; „%5“ ist zu groß")
          .arg(typed, name)
          .arg(problem.min)
          .arg(problem.max)
          .arg(word);
    case CountPlaceProblem::Kind::EmptyRange:
    case CountPlaceProblem::Kind::OutOfRange: break;
  }
  return DayMessages::tr("„%1“: %2 geht von %3 bis %4, nicht „%5“")
      .arg(typed, name)
      .arg(problem.min)
      .arg(problem.max)
      .arg(word);
}

// The grammar's reason for a text that is no Maya date.
QString MayaDateRefusal(const QString& typed, const MayaDateProblem& problem) {
  using Kind = MayaDateProblem::Kind;
  const QString word = QString::fromStdString(problem.typed);
  switch (problem.kind) {
    case Kind::BadPlace: return CountPlaceRefusal(typed, problem.place);
    case Kind::UnknownDaySign:
      return DayMessages::tr("„%1“: ein Tageszeichen „%2“ gibt es nicht; gemeint ist wohl %3")
          .arg(typed, word, QString::fromLatin1(TzolkinName(problem.nearest, Spelling::Colonial)));
    case Kind::UnknownMonth:
      return DayMessages::tr("„%1“: einen Monat „%2“ gibt es nicht; gemeint ist wohl %3")
          .arg(typed, word, QString::fromLatin1(HaabName(problem.nearest, Spelling::Colonial)));
    case Kind::TzolkinNotFirst:
      return DayMessages::tr("„%1“: das Tzolkin-Datum steht vor dem Haab-Datum, und jedes nur einmal")
          .arg(typed);
    case Kind::BadLord:
      return DayMessages::tr("„%1“: der Herr der Nacht ist G1 bis G9, nicht „%2“").arg(typed, word);
    case Kind::WildcardAboveBaktun:
      return DayMessages::tr("„%1“: die Stellen über dem Baktun nehmen nur Ziffern").arg(typed);
    case Kind::NothingGiven:
    case Kind::NotAPattern:
    case Kind::WordsAfterCount:
    case Kind::NotARound:
    case Kind::NotALongCount: break;
  }
  return DayMessages::tr("„%1“ ist keine Lange Zählung: fünf Stellen wie 9.9.2.4.8 (Uinal 0 bis 17, "
                         "die anderen 0 bis 19), wahlweise mit Kalenderrunde wie 5 Lamat 1 Mol")
      .arg(typed);
}

// "6 Eznab 11 Yax (0683-08-29) oder 12 Eznab 1 Cumku (8568-10-30)": the
// Calendar Rounds of a Long Count's days, those the picture shows where
// there are such, with their dates.
QString RoundsOfDays(const DayReading& reading, CivilCalendar calendar) {
  QStringList shown, all;
  for (const std::int64_t n : reading.longCountDays) {
    const MayaDate date = MayaDateOf(n);
    const std::int64_t day = n + kGmtCorrelation;
    const QString round = Text(TzolkinDayText(date.tzolkin) + " " + HaabDayText(date.haab)) +
                          QStringLiteral(" (") + Text(DayText(day, calendar)) + u')';
    all << round;
    if (day >= kFirstDay && day <= kLastDay) shown << round;
  }
  return OneOf(shown.isEmpty() ? all : shown);
}

}  // namespace

std::optional<ShortDateForm> ShortDateFormOf(const QLocale& locale) {
  using Order = ShortDateForm::Order;
  const QString format = locale.dateFormat(QLocale::ShortFormat);
  QString fields;  // "dMy" in the format's order
  QChar separator;
  for (const QChar c : format) {
    if (c == u'd' || c == u'M' || c == u'y') {
      if (fields.isEmpty() || fields.back() != c) fields += c;
    } else if (separator.isNull() && !fields.isEmpty() && fields.size() < 3) {
      separator = c;
    }
  }
  if (separator.isNull() || separator.unicode() > 0x7F) return std::nullopt;
  const char sep = static_cast<char>(separator.unicode());
  if (fields == QStringLiteral("dMy")) return ShortDateForm{Order::DayMonthYear, sep};
  if (fields == QStringLiteral("Mdy")) return ShortDateForm{Order::MonthDayYear, sep};
  if (fields == QStringLiteral("yMd")) return ShortDateForm{Order::YearMonthDay, sep};
  return std::nullopt;
}

QString DayMessages::SearchRefusal(const QString& typed, const std::optional<MayaDateProblem>& notARound,
                                   bool never, SearchDirection direction) {
  if (notARound) {
    using Kind = MayaDateProblem::Kind;
    if (notARound->kind != Kind::NothingGiven && notARound->kind != Kind::NotARound &&
        notARound->kind != Kind::NotAPattern) {
      return MayaDateRefusal(typed, *notARound);
    }
    return tr("„%1“: nach „nächste“ oder „vorige“ steht eine Kalenderrunde wie 4 Ahau 8 Cumku, "
              "ein Tzolkin-Datum wie 4 Ahau oder ein Haab-Datum wie 8 Cumku")
        .arg(typed);
  }
  if (never) return tr("„%1“: kein Tag hat dieses Tzolkin-Datum und dieses Haab-Datum zugleich").arg(typed);
  return direction == SearchDirection::Later
             ? tr("„%1“: bis 9999-12-31, dem letzten Tag des Bildes, kommt kein solcher Tag mehr").arg(typed)
             : tr("„%1“: seit 0001-01-01, dem ersten Tag des Bildes, gab es keinen solchen Tag").arg(typed);
}

QString DayMessages::ShortDateExample(const QLocale& locale) {
  return ShortDateText(2012, 12, 21, locale);
}

QString DayMessages::Refusal(const DayReading& reading, const QString& typed,
                             CivilCalendar calendar, const QLocale& locale) {
  const QString outside = tr("„%1“ liegt nicht zwischen 0001-01-01 und 9999-12-31 (gregorianisch), "
                             "den Tagen, die das Bild zeigt")
                              .arg(typed);
  switch (reading.problem) {
    case DayProblem::None:
      // The creation, named by its Long Count or its day number.
      if (reading.form != DayForm::Date && reading.julianDayNumber == kGmtCorrelation) {
        return tr("„%1“ ist die Schöpfung, der 11. August 3114 v. Chr. (-3113-08-11); das Bild zeigt "
                  "nur die Jahre 1 bis 9999")
            .arg(typed);
      }
      return outside;
    case DayProblem::DateOutsideYears:
    case DayProblem::DayNumberTooLarge:
    case DayProblem::DayNumberOutside:
    case DayProblem::LongCountNoDay:
      return outside;
    case DayProblem::NotADay:
      return tr("„%1“ ist kein Tag: möglich sind ein Datum wie %2 oder JJJJ-MM-TT, eine Lange Zählung "
                "wie 9.9.2.4.8, auch mit Kalenderrunde (9.9.2.4.8 5 Lamat 1 Mol), und jdn: mit einer "
                "julianischen Tageszahl")
          .arg(typed, ShortDateExample(locale));
    case DayProblem::DateDoesNotExist:
      return (calendar == CivilCalendar::Julian
                  ? tr("Den Tag „%1“ gibt es im julianischen Kalender nicht")
                  : tr("Den Tag „%1“ gibt es im gregorianischen Kalender nicht"))
          .arg(typed);
    case DayProblem::DateNotCanonical:
      return tr("„%1“: ein Datum wird JJJJ-MM-TT geschrieben, etwa %2")
          .arg(typed, Text(DayText(1945891, calendar)));
    case DayProblem::NotADayNumber:
      return tr("„%1“ ist keine julianische Tageszahl: nach jdn: steht eine ganze Zahl, etwa "
                "jdn:1945891")
          .arg(typed);
    case DayProblem::NotAMayaDate: return MayaDateRefusal(typed, reading.mayaProblem);
    case DayProblem::MayaDateWildcard:
      return tr("„%1“ enthält ein *, aber ein Tag braucht jede Ziffer und jeden Namen").arg(typed);
    case DayProblem::RoundFitsNoDay:
      return tr("„%1“ nennt keinen Tag: die Lange Zählung %2 fällt auf %3")
          .arg(typed, Text(reading.longCount), RoundsOfDays(reading, calendar));
  }
  return outside;
}

}  // namespace quoravel
