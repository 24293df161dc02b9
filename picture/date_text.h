#pragma once
// The Gregorian date read-out: the user's short date format, always with a
// four-digit year (years run from 1 to 9999).
#include <QCalendar>
#include <QLocale>
#include <QString>

namespace quoravel {

// Widens every year field of a Qt date format ("yy", "y", "yyy") to "yyyy";
// quoted literal text is left alone.
QString WithFourDigitYear(const QString& format);

QString ShortDateText(int year, int month, int day, const QLocale& locale = QLocale::system());
// The same for a date of another calendar (the Julian, say).
QString ShortDateText(int year, int month, int day, const QLocale& locale, QCalendar calendar);

}  // namespace quoravel
