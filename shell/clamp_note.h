#pragma once
// What "Datum übernehmen" changed of the date as typed, said in a note that
// needs no click: a pupil who swapped the day and the month, or typed the
// 31st of a short month, learns which day is shown instead.
#include <QString>
#include <array>

#include "calendar/civil_date.h"

namespace quoravel {

// One sentence in the window's language; empty when the date was taken as
// typed, or a field held no plain whole number (that is refused instead).
// Each field counts by its low 16 bits, as the date fields keep it.
QString ClampNote(const std::array<QString, 3>& typedDayMonthYear, const CivilDate& shown);

}  // namespace quoravel
