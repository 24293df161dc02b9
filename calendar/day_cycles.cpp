#include "calendar/day_cycles.h"

namespace quoravel {

std::optional<YearBearerSystem> FindYearBearerSystem(std::string_view name) {
  for (const YearBearerSystem& system : kYearBearerSystems) {
    if (system.name == name) return system;
  }
  return std::nullopt;
}

Station819 Station819Of(std::int64_t n) {
  const std::int64_t since = FloorMod(n + 3, kDaysOf819Count);
  return {n - since, static_cast<std::int32_t>(since),
          static_cast<std::int32_t>(FloorMod(FloorDiv(n + 3, kDaysOf819Count), 4))};
}

YearBearer YearBearerOf(const MayaDate& day, const YearBearerSystem& system) {
  const std::int64_t dayOfYear = day.haab.month * 20 + day.haab.day;
  const std::int64_t start = day.dayCount - FloorMod(dayOfYear - system.yearStart, 365);
  return {start, TzolkinOf(start)};
}

KatunEnding KatunEndingOf(const MayaDate& day) {
  const std::int64_t ending = day.dayCount + FloorMod(-day.dayCount, kDaysPerKatun);
  return {ending, LongCountDigitsOf(LongCountValueOf(ending)), TzolkinOf(ending)};
}

DayCycles DayCyclesOf(const MayaDate& day, const YearBearerSystem& system) {
  return {Station819Of(day.dayCount), YearBearerOf(day, system), KatunEndingOf(day)};
}

}  // namespace quoravel
