/*
 * Compares the typed day, month and year with the date shown and names only the first field that
 * differs, checking year, then month, then day. A field that is not a whole number yields no note.
 */
#include "shell/clamp_note.h"

#include <QCoreApplication>
#include <QLocale>
#include <cstdint>

#include "picture/date_text.h"

namespace quoravel {

namespace {

class ClampWords {
  Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

}  // namespace

QString ClampNote(const std::array<QString, 3>& typedDayMonthYear, const CivilDate& shown) {
  std::array<int, 3> typed{};
  for (std::size_t i = 0; i < typed.size(); ++i) {
    bool whole = false;
    // Spaces around a number are trimmed first, so " 5 " still counts as typed.
    const qlonglong value = typedDayMonthYear[i].trimmed().toLongLong(&whole);
    if (!whole) return {};
    // Only the low 16 bits are kept, so 65537 counts as 1 and -1 counts as 65535.
    typed[i] = static_cast<std::uint16_t>(value);
  }
  const auto [day, month, year] = typed;
  const QString date = ShortDateText(shown.year, static_cast<int>(shown.month), static_cast<int>(shown.day),
                                     QLocale::system());
  if (year != shown.year) {
    return ClampWords::tr("Ein Jahr %1 gibt es nicht: gezeigt wird der %2.").arg(year).arg(date);
  }
  if (month != static_cast<int>(shown.month)) {
    return ClampWords::tr("Einen Monat %1 gibt es nicht: gezeigt wird der %2.").arg(month).arg(date);
  }
  if (day != static_cast<int>(shown.day)) {
    return ClampWords::tr("Einen %1. Tag hat dieser Monat nicht: gezeigt wird der %2.").arg(day).arg(date);
  }
  return {};
}

}  // namespace quoravel
