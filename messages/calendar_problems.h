#pragma once
// The programs' own English lines for what the calendar refuses or cannot
// find: each says what was wrong and what is accepted. quoravel-cli writes
// them, and the window's program its command-line refusals; the window
// itself words the same problems in its own language.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/day_reading.h"
#include "calendar/distance_number.h"
#include "calendar/iso_date.h"
#include "calendar/maya_date_diagnosis.h"
#include "calendar/maya_date_pattern.h"
#include "calendar/maya_names.h"

namespace quoravel {

// "Uinal runs from 0 to 17, not '18'", "'x' is neither a number nor *".
std::string CountPlaceProblemText(const CountPlaceProblem& problem, Spelling spelling);

// "unknown day sign 'Etznub'; did you mean Eznab?", "'9.12.11.5' is not a
// Long Count of the form B.K.T.U.K such as 9.12.11.5.18", ...
std::string MayaDateProblemText(const MayaDateProblem& problem, Spelling spelling);

// "Ahau days fall on days 3, 8, 13 or 18 of a Haab month only", "no day has
// 9.12.11.5.*, * Ahau and G3".
std::string NeverFitsText(const NeverFits& why, const MayaDatePattern& pattern, Spelling spelling);
// The whole line for a pattern no day can fit ("'<typed>' can never fit:
// ..."), or nullopt when some day fits it.
std::optional<std::string> NeverFitsMessage(std::string_view typed, const MayaDatePattern& pattern,
                                            Spelling spelling);

// "6 Eznab 11 Yax on 0683-08-29": the Calendar Round of day count n, with
// its Lord when the pattern gives one.
std::string RoundOn(std::int64_t n, const MayaDatePattern& pattern, const Reckoning& reckoning,
                    Spelling spelling);
// "9.12.11.5.18 is 6 Eznab 11 Yax on 0683-08-29 and 12 Eznab 1 Cumku on
// 8568-10-30, not 7 Eznab 11 Yax": what the days of a Long Count are, for a
// pattern none of them fits.
std::string WhatTheDaysAre(const MayaDatePattern& pattern, const std::vector<std::int64_t>& days,
                           const Reckoning& reckoning, Spelling spelling);

// "'+1.2.3.4.5.6' is not a distance number such as +12.9.8 ...", or what is
// wrong with one of its places.
std::string DistanceProblemText(const DistanceProblem& problem);

// "Julian", "Gregorian", or both as the reform joins them.
std::string CalendarName(CivilCalendar calendar);
// "-9999-01-01..9999-12-31": the whole range of days of a calendar.
std::string RangeText(CivilCalendar calendar);

// The line for a date text refused by ReadIsoDate; `range` names the years
// asked for, `otherForms` whether a day may take the other forms.
std::string DateProblemText(IsoDateProblem problem, std::string_view typed,
                            CivilCalendar calendar, const std::string& range, bool otherForms);

// The line for a refused reading of `typed`: what was wrong and what is
// accepted.
std::string DayProblemText(const DayReading& reading, std::string_view typed,
                           const Reckoning& reckoning);

}  // namespace quoravel
