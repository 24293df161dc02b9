#include "picture/date_text.h"

#include <QDate>

namespace quoravel {

QString WithFourDigitYear(const QString& format) {
  QString out;
  out.reserve(format.size() + 2);
  bool quoted = false;
  for (qsizetype i = 0; i < format.size();) {
    const QChar c = format[i];
    if (c == u'\'') {
      quoted = !quoted;
      out += c;
      ++i;
      continue;
    }
    if (!quoted && c == u'y') {
      qsizetype run = 0;
      while (i + run < format.size() && format[i + run] == u'y') ++run;
      out += run == 4 ? QString(run, u'y') : QStringLiteral("yyyy");
      i += run;
      continue;
    }
    out += c;
    ++i;
  }
  return out;
}

QString ShortDateText(int year, int month, int day, const QLocale& locale) {
  return locale.toString(QDate(year, month, day),
                         WithFourDigitYear(locale.dateFormat(QLocale::ShortFormat)));
}

QString ShortDateText(int year, int month, int day, const QLocale& locale, QCalendar calendar) {
  return locale.toString(QDate(year, month, day, calendar),
                         WithFourDigitYear(locale.dateFormat(QLocale::ShortFormat)), calendar);
}

}  // namespace quoravel
