#include "calendar/maya_date.h"

namespace quoravel {

LongCountDigits LongCountDigitsOf(std::int64_t value) {
  return {static_cast<std::int32_t>(value / kDaysPerBaktun),
          static_cast<std::int32_t>(value % kDaysPerBaktun / 7200),
          static_cast<std::int32_t>(value % 7200 / 360),
          static_cast<std::int32_t>(value % 360 / 20), static_cast<std::int32_t>(value % 20)};
}

std::int64_t LongCountValue(const LongCountDigits& d) {
  return d.Baktun * kDaysPerBaktun + d.Katun * 7200LL + d.Tun * 360LL + d.Uinal * 20LL + d.Kin;
}

std::vector<std::int64_t> DayCountsWithLongCount(std::int64_t value, std::int64_t first,
                                                 std::int64_t last) {
  std::vector<std::int64_t> days;
  if (first > last) return days;
  // Before the creation: every era from the one before that holding
  // `first` up to -1 (13.0.0.0.0 of an era is the first day of the next).
  if (value <= kDaysOfEraBeforeCreation && first <= 0) {
    for (std::int64_t era = LongCountEraOf(first) - 1; era < 0; ++era) {
      const std::int64_t n = DayCountInEra(value, era);
      if (n >= first && n <= last) days.push_back(n);
    }
  }
  for (std::int64_t era = first >= 0 ? LongCountEraOf(first) : 0; DayCountInEra(value, era) <= last;
       ++era) {
    const std::int64_t n = DayCountInEra(value, era);
    if (n >= first) days.push_back(n);
  }
  return days;
}

std::vector<std::int32_t> WrittenLongCountPlaces(std::int64_t n) {
  if (EndsEraBeforeCreation(n)) return {13, 0, 0, 0, 0};
  const LongCountDigits d = LongCountDigitsOf(LongCountValueOf(n));
  std::vector<std::int32_t> places = {d.Baktun, d.Katun, d.Tun, d.Uinal, d.Kin};
  for (std::int64_t era = LongCountEraOf(n); era > 0; era /= 20) {
    places.insert(places.begin(), static_cast<std::int32_t>(era % 20));
  }
  return places;
}

Tzolkin TzolkinOf(std::int64_t n) {
  // Day zero is 4 Ahau: number 4, sign 19.
  return {static_cast<std::int32_t>(FloorMod(n + 3, 13)) + 1,
          static_cast<std::int32_t>(FloorMod(n + 19, 20))};
}

MayaDate MayaDateOf(std::int64_t n) {
  MayaDate date;
  date.longCount = LongCountDigitsOf(LongCountValueOf(n));
  // Day zero is 4 Ahau 8 Cumku (day 348 of the Haab' year) G9.
  date.tzolkin = TzolkinOf(n);
  const auto h = static_cast<std::int32_t>(FloorMod(n + 348, 365));
  date.haab = {h % 20, h / 20};
  date.lord = static_cast<std::int32_t>(FloorMod(n - 1, 9)) + 1;
  date.dayCount = n;
  return date;
}

}  // namespace quoravel
