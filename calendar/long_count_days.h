#pragma once
// The days a Long Count names in a span, and what they are: a Long Count of
// five places repeats every 20 Baktun (13 before the creation), so a text
// that gives one may mean several days, which its Calendar Round or an era
// tells apart.
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/day_walk.h"
#include "calendar/maya_date_pattern.h"

namespace quoravel {

// The day counts of the span from first to last (Julian day numbers) that
// the pattern's Long Count names: the one day of its era when the pattern
// or the reckoning gives an era, else every day with those five digits.
std::vector<std::int64_t> DaysOfLongCount(const MayaDatePattern& pattern, const DayRange& span,
                                          const Reckoning& reckoning);

// "6 Eznab 11 Yax on 0683-08-29": the Calendar Round of day count n, with
// its Lord when the pattern gives one.
std::string RoundOn(std::int64_t n, const MayaDatePattern& pattern, const Reckoning& reckoning,
                    Spelling spelling);

// "9.12.11.5.18 is 6 Eznab 11 Yax on 0683-08-29 and 13 Eznab 1 Zip on
// 8567-..., not 7 Eznab 11 Yax": what the days of a Long Count are, for a
// pattern none of them fits.
std::string WhatTheDaysAre(const MayaDatePattern& pattern, const std::vector<std::int64_t>& days,
                           const Reckoning& reckoning, Spelling spelling);

}  // namespace quoravel
