#pragma once
// Every Maya position of a day from one day count: n, the days since the
// Long Count's day zero (the creation, 13.0.0.0.0 4 Ahau 8 Cumku), which is
// the day's Julian day number minus the correlation. The Long Count, the
// Tzolk'in, the Haab' and the Lord of the Night all follow from n, so they
// move together when the correlation changes. n may be any whole number.
//
// The Long Count is written as the inscriptions write it. From the creation
// on, the count runs up from 0.0.0.0.0 and the Baktun digit starts again at
// 0 after 19. Before it, days are counted in eras of thirteen Baktun that
// end at the creation: the day before it is 12.19.19.17.19, and the era
// before that one again ends on 12.19.19.17.19.
#include <cstdint>
#include <vector>

#include "calendar/floor_division.h"
#include "calendar/long_count.h"

namespace quoravel {

struct Tzolkin {
  std::int32_t number;  // 1..13
  std::int32_t sign;    // 0..19, index into TzolkinNames
  friend bool operator==(const Tzolkin&, const Tzolkin&) = default;
};

struct Haab {
  std::int32_t day;    // 0..19 (0..4 in month 18)
  std::int32_t month;  // 0..18, index into HaabNames
  friend bool operator==(const Haab&, const Haab&) = default;
};

struct MayaDate {
  LongCountDigits longCount;
  Tzolkin tzolkin{};
  Haab haab{};
  std::int32_t lord = 0;        // Lord of the Night, 1..9 for G1..G9
  std::int64_t dayCount = 0;    // n, negative before the creation
  friend bool operator==(const MayaDate&, const MayaDate&) = default;
};

inline constexpr std::int64_t kDaysPerBaktun = 144000;
// After the creation the Baktun digit wraps every 20 Baktun; before it the
// eras are 13 Baktun long.
inline constexpr std::int64_t kDaysOfTwentyBaktun = 20 * kDaysPerBaktun;
inline constexpr std::int64_t kDaysOfEraBeforeCreation = 13 * kDaysPerBaktun;

constexpr std::int64_t MayaDayCount(std::int64_t julianDayNumber, std::int64_t correlation) {
  return julianDayNumber - correlation;
}

// The value the five Long Count digits of day n write: the days since the
// start of its era, 0..2879999 from the creation on, 0..1871999 before it.
constexpr std::int64_t LongCountValueOf(std::int64_t n) {
  return n >= 0 ? n % kDaysOfTwentyBaktun : FloorMod(n, kDaysOfEraBeforeCreation);
}

// The era of day n: 0 for the 20 Baktun from the creation, 1 for the next
// 20, and so on; -1 for the 13 Baktun that ended at the creation, -2 for the
// 13 before those.
constexpr std::int64_t LongCountEraOf(std::int64_t n) {
  return n >= 0 ? n / kDaysOfTwentyBaktun : FloorDiv(n, kDaysOfEraBeforeCreation);
}

// The day count of a Long Count value in an era. A value above 1872000
// exists only in eras from 0 on; 1872000 itself (13.0.0.0.0) in an era
// before the creation is the day that ends it.
constexpr std::int64_t DayCountInEra(std::int64_t value, std::int64_t era) {
  return era >= 0 ? era * kDaysOfTwentyBaktun + value : era * kDaysOfEraBeforeCreation + value;
}

// Whether day n ends an era of thirteen Baktun before the creation, the
// creation itself ending the last of them: the inscriptions write such a
// day 13.0.0.0.0 (the creation "13.0.0.0.0 4 Ahau 8 Cumku"), where the
// count of the era after it stands at 0.0.0.0.0.
constexpr bool EndsEraBeforeCreation(std::int64_t n) {
  return n <= 0 && n % kDaysOfEraBeforeCreation == 0;
}

// Every day count from first to last whose Long Count writes `value`,
// earliest first; 1872000 (13.0.0.0.0) also names the ends of the eras
// before the creation.
std::vector<std::int64_t> DayCountsWithLongCount(std::int64_t value, std::int64_t first,
                                                 std::int64_t last);

static_assert(LongCountValueOf(-1) == kDaysOfEraBeforeCreation - 1 && LongCountEraOf(-1) == -1);
static_assert(LongCountValueOf(-2440) == 1869560);  // 12.19.13.4.0
static_assert(LongCountValueOf(kDaysOfTwentyBaktun) == 0 &&
              LongCountEraOf(kDaysOfTwentyBaktun) == 1);
static_assert(DayCountInEra(LongCountValueOf(-2440), LongCountEraOf(-2440)) == -2440);

LongCountDigits LongCountDigitsOf(std::int64_t value);  // value 0..2879999

// The places of day n's Long Count as the inscriptions write it, highest
// first: 13.0.0.0.0 for a day that ends an era before the creation (the
// creation first of all), the places above the Baktun for a day after the
// current era (1.0.0.0.0.8), else the five digits.
std::vector<std::int32_t> WrittenLongCountPlaces(std::int64_t n);
std::int64_t LongCountValue(const LongCountDigits& digits);

// The Tzolk'in date of day n alone.
Tzolkin TzolkinOf(std::int64_t dayCount);

// Day zero is 0.0.0.0.0 (13.0.0.0.0 as the inscriptions write it),
// 4 Ahau 8 Cumku, G9.
MayaDate MayaDateOf(std::int64_t dayCount);

}  // namespace quoravel
