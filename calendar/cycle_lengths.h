#pragma once
// How long the cycles are that the Maya date is made of, as a class is
// told them: the Tzolk'in of 13 numbers and 20 day signs, the Haab' of 18
// months of 20 days and the 5 days of Uayeb, the Calendar Round in which
// both meet again, the places of the Long Count and the nine Lords of the
// Night. MayaDateOf counts by these; its tests hold it to them.
#include <array>
#include <cstdint>
#include <numeric>

#include "calendar/day_cycles.h"
#include "calendar/maya_date.h"

namespace quoravel {

inline constexpr std::int64_t kTzolkinNumbers = 13;
inline constexpr std::int64_t kDaySigns = 20;
// 13 and 20 share no factor, so number and sign stand together again only
// after 13 x 20 days.
inline constexpr std::int64_t kTzolkinDays = std::lcm(kTzolkinNumbers, kDaySigns);
static_assert(kTzolkinDays == kTzolkinNumbers * kDaySigns);

inline constexpr std::int64_t kHaabMonths = 18;  // of 20 days, before the Uayeb
inline constexpr std::int64_t kDaysPerHaabMonth = 20;
inline constexpr std::int64_t kUayebDays = 5;
inline constexpr std::int64_t kHaabDays = kHaabMonths * kDaysPerHaabMonth + kUayebDays;

// Both counts stand as they stood after the least common multiple of their
// lengths: 260 and 365 share only the factor 5.
inline constexpr std::int64_t kCalendarRoundCommonFactor = std::gcd(kTzolkinDays, kHaabDays);
inline constexpr std::int64_t kCalendarRoundDays = std::lcm(kTzolkinDays, kHaabDays);
inline constexpr std::int64_t kCalendarRoundHaabYears = kCalendarRoundDays / kHaabDays;
inline constexpr std::int64_t kCalendarRoundTzolkins = kCalendarRoundDays / kTzolkinDays;

// The days of one unit of each Long Count place, Kin to Baktun, and how
// many of the unit below each holds.
inline constexpr std::array<std::int64_t, 5> kLongCountPlaceDays = {1, 20, 360, kDaysPerKatun, kDaysPerBaktun};
inline constexpr std::array<std::int64_t, 5> kLongCountPlaceUnits = {1, 20, 18, 20, 20};
// After 20 Baktun the five places start again from 0.
inline constexpr std::int64_t kLongCountRoundDays = kDaysOfTwentyBaktun;

inline constexpr std::int64_t kLordsOfTheNight = 9;
// The Lord of the creation day, G9; every Tun ends on him, as 360 = 40 x 9.
inline constexpr std::int32_t kLordOfTunEndings = 9;

constexpr bool PlacesBuildOnEachOther() {
  for (std::size_t k = 1; k < kLongCountPlaceDays.size(); ++k) {
    if (kLongCountPlaceDays[k] != kLongCountPlaceDays[k - 1] * kLongCountPlaceUnits[k]) return false;
  }
  return true;
}
static_assert(PlacesBuildOnEachOther());
static_assert(kLongCountPlaceDays[2] % kLordsOfTheNight == 0);

}  // namespace quoravel
