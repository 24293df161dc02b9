#pragma once
// Counting with Calendar Rounds alone, as most Classic texts run their
// chains of distance numbers: a Calendar Round (or a Tzolk'in or Haab' date
// alone) is a place in its cycle, 18,980 days (260, 365), and a distance
// moves it there.
#include <cstdint>
#include <optional>
#include <string>

#include "calendar/day_walk.h"
#include "calendar/maya_date_pattern.h"

namespace quoravel::cli {

// What a DAY argument of add and distance names: a day, or a Calendar Round
// alone ("8 Ahau 13 Pop", "8 Ahau", "13 Pop").
struct DayOrRound {
  std::optional<std::int64_t> day;  // a Julian day number
  MayaDatePattern round;            // when no day: the parts it gives, every one known
};

// Reads a day in any form, else a Calendar Round alone; throws UsageError
// with the day's message, or the Calendar Round's where the text is one
// that went wrong.
DayOrRound ReadDayOrRound(const std::string& text, const Reckoning& reckoning);

// The days after which the parts `round` gives come again: 18980, 260 or
// 365.
std::int64_t RoundCycle(const MayaDatePattern& round);

// The first day count from 0 on whose date has the parts `round` gives.
std::int64_t RoundPosition(const MayaDatePattern& round);

// The parts of `round` a day count has, as a pattern: "5 Lamat 1 Mol".
MayaDatePattern RoundOf(std::int64_t dayCount, const MayaDatePattern& round);

}  // namespace quoravel::cli
