#pragma once
// The words the window gives to what its picture shows: the tooltip of each
// item, the picture's description for a screen reader, and the date as text
// for the clipboard. Maya names keep both spellings; the rest is translated.
#include <QCoreApplication>
#include <QString>

#include "calendar/calendar_round.h"
#include "picture/picture_map.h"
#include "picture/picture_style.h"

namespace quoravel {

class PictureNames {
  Q_DECLARE_TR_FUNCTIONS(PictureNames)

public:
  // "Ahau (Ajaw), day sign 20 of 20"; "Kankin (K'ank'in), month 14 of 19";
  // "Baktun 13, drawn as the day sign Lamat", or with bar-and-dot numerals
  // "Baktun 13, written in bars and dots".
  static QString Of(const PictureItem& item, LongCountNumerals numerals = LongCountNumerals::DaySigns);
  // Tzolk'in, Haab', Gregorian date, Long Count and Lord of the Night.
  static QString Description(const CalendarState& state);
  // The read-outs as the picture shows them, one a line, the Lord of the
  // Night, and the whole Maya date in dotted form.
  static QString DateAsText(const CalendarState& state);
  // For a day before the Gregorian reform (1582-10-15), its date in the
  // Julian calendar, as historians write such days: "julianisch 26.08.0683".
  // Empty from the reform on.
  static QString JulianDate(const CalendarState& state);
  // "Ahau (Ajaw)"; "Kankin (K'ank'in)".
  static QString DaySignName(int sign);
  static QString MonthName(int month);
  // A Long Count place, 0 (Baktun) to 4 (Kin), as the read-out names it
  // ("Baktun") and in both spellings ("Baktun (B'ak'tun)").
  static QString LongCountUnit(int place);
  static QString LongCountUnitName(int place);
};

}  // namespace quoravel
