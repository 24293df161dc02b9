#pragma once
// Well-known days of Maya history that the window can show, each with its
// date as inscribed (Long Count and Calendar Round), its Gregorian date by
// the window's correlation, and a one-line caption; and the creation, which
// lies before the first day the window shows.
#include <QString>
#include <functional>
#include <span>

class QMenu;
class QWidget;

#include "calendar/civil_date.h"

namespace quoravel {

struct FamousDay {
  const char* inscribed;  // Long Count and Calendar Round, as quoravel-cli reads them
  CivilDate date;         // Gregorian, by the window's correlation
  // The caption in German, the window's language; translated in the
  // window's context. Marked with QT_TRANSLATE_NOOP("MainWindow", ...).
  const char* caption;
};

// In the order of their dates.
std::span<const FamousDay> FamousDays();
// 13.0.0.0.0 4 Ahau 8 Cumku, 11 August 3114 BC: the day the count began.
const FamousDay& CreationDay();

// "Tod Pakals des Großen von Palenque (29.08.0683, 9.12.11.5.18 6 Eznab 11 Yax)",
// in the window's language and the user's date format.
QString FamousDayText(const FamousDay& day);
// Why the window cannot show the creation, in one sentence.
QString CreationRefusal();

// The menu of the famous days: choosing one calls `show` with its date;
// the creation, last, calls `creation`.
QMenu* MakeFamousDaysMenu(QWidget* parent, const QString& title, std::function<void(const CivilDate&)> show,
                          std::function<void()> creation);

}  // namespace quoravel
