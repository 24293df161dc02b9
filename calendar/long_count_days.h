#pragma once
// The days a Long Count names in a span: a Long Count of five places
// repeats every 20 Baktun (13 before the creation), so a text that gives
// one may mean several days, which its Calendar Round or an era tells apart.
#include <cstdint>
#include <vector>

#include "calendar/day_walk.h"
#include "calendar/maya_date_pattern.h"

namespace quoravel {

// The day counts of the span from first to last (Julian day numbers) that
// the pattern's Long Count names: the one day of its era when the pattern
// or the reckoning gives an era, else every day with those five digits.
std::vector<std::int64_t> DaysOfLongCount(const MayaDatePattern& pattern, const DayRange& span,
                                          const Reckoning& reckoning);

}  // namespace quoravel
