#pragma once
// What the window says, in its language, when a typed day is refused: the
// grammar's own reason (the place out of range, the name it does not
// know, the Calendar Round a Long Count has), the days the picture shows,
// or that the day is the creation of 3114 BC, which it cannot show.
#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include "calendar/civil_date.h"
#include "calendar/day_reading.h"
#include "calendar/round_search.h"

namespace quoravel {

class DayMessages {
  Q_DECLARE_TR_FUNCTIONS(DayMessages)

public:
  // One line for a reading of `typed` (already cut short to be echoed)
  // that is refused or names a day outside 0001-01-01..9999-12-31; dates
  // are read in `calendar` and written as `locale` writes them.
  static QString Refusal(const DayReading& reading, const QString& typed, CivilCalendar calendar,
                         const QLocale& locale);

  // Why a search ("next 4 Ahau 8 Cumku") found no day: what follows the
  // search word is no Calendar Round (`notARound` says why), or no day
  // ever has it (`never`), or the picture's days end first.
  static QString SearchRefusal(const QString& typed, const std::optional<MayaDateProblem>& notARound,
                               bool never, SearchDirection direction);

  // "21.12.2012": how the locale writes a day, as an example.
  static QString ShortDateExample(const QLocale& locale);
};

// The short numeric form of the locale's dates ("dd.MM.yy": day, month and
// year apart by dots), or none where its short format is not of that kind.
std::optional<ShortDateForm> ShortDateFormOf(const QLocale& locale);

}  // namespace quoravel
