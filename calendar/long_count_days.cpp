#include "calendar/long_count_days.h"

namespace quoravel {

std::vector<std::int64_t> DaysOfLongCount(const MayaDatePattern& pattern, const DayRange& span,
                                          const Reckoning& reckoning) {
  const std::int64_t value = ValueOfLongCount(pattern.longCount);
  const std::int64_t first = MayaDayCount(span.first, reckoning.correlation);
  const std::int64_t last = MayaDayCount(span.last, reckoning.correlation);
  const std::optional<std::int64_t> era = pattern.era ? pattern.era : reckoning.era;
  if (!era) return DayCountsWithLongCount(value, first, last);
  // The eras before the creation are 13 Baktun long, so a count above
  // 13.0.0.0.0, which ends them, has no day in them.
  if (*era < 0 && value > kDaysOfEraBeforeCreation) return {};
  const std::int64_t n = DayCountInEra(value, *era);
  if (n < first || n > last) return {};
  return {n};
}

}  // namespace quoravel
