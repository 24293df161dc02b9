#include "calendar/long_count_days.h"

#include "calendar/iso_date.h"
#include "calendar/maya_date_text.h"

namespace quoravel {

std::vector<std::int64_t> DaysOfLongCount(const MayaDatePattern& pattern, const DayRange& span,
                                          const Reckoning& reckoning) {
  const std::int64_t value = ValueOfLongCount(pattern.longCount);
  const std::int64_t first = MayaDayCount(span.first, reckoning.correlation);
  const std::int64_t last = MayaDayCount(span.last, reckoning.correlation);
  const std::optional<std::int64_t> era = pattern.era ? pattern.era : reckoning.era;
  if (!era) return DayCountsWithLongCount(value, first, last);
  // The eras before the creation are 13 Baktun long, so a count of Baktun
  // 13 or more has no day in them.
  if (*era < 0 && value >= kDaysOfEraBeforeCreation) return {};
  const std::int64_t n = DayCountInEra(value, *era);
  if (n < first || n > last) return {};
  return {n};
}

std::string RoundOn(std::int64_t n, const MayaDatePattern& pattern, const Reckoning& reckoning,
                    Spelling spelling) {
  MayaDatePattern parts;
  parts.hasTzolkin = parts.hasHaab = true;
  parts.hasLord = pattern.hasLord;
  return PatternText(PatternOfDate(MayaDateOf(n), parts), spelling, false) + " on " +
         DayText(n + reckoning.correlation, reckoning.calendar);
}

std::string WhatTheDaysAre(const MayaDatePattern& pattern, const std::vector<std::int64_t>& days,
                           const Reckoning& reckoning, Spelling spelling) {
  const std::string wanted = PatternText(pattern, spelling, false);
  std::string rounds;
  for (std::size_t i = 0; i < days.size(); ++i) {
    rounds += (i == 0 ? "" : i + 1 == days.size() ? " and " : ", ") +
              RoundOn(days[i], pattern, reckoning, spelling);
  }
  return LongCountPatternText(pattern.longCount, pattern.era) + " is " + rounds +
         (wanted.empty() ? "" : ", not " + wanted);
}

}  // namespace quoravel
