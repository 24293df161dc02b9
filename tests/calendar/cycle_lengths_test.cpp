// The cycle lengths a class is told, held to what the engine counts: each
// is the period MayaDateOf shows, and the numbers are the ones every
// textbook gives.
#include "calendar/cycle_lengths.h"

#include <gtest/gtest.h>

#include "calendar/civil_date.h"
#include "calendar/correlation.h"

namespace quoravel {
namespace {

// The first day counts of the three kinds a test starts from: the creation,
// a day before it and 2012-12-21.
constexpr std::int64_t kStarts[] = {0, -1234567, 1872000};

// The least k > 0 after which `same(n, n + k)` holds, searched up to `most`.
template <class Same>
std::int64_t PeriodOf(std::int64_t n, std::int64_t most, Same same) {
  for (std::int64_t k = 1; k <= most; ++k) {
    if (same(n, n + k)) return k;
  }
  return 0;
}

TEST(CycleLengths, AreTheTextbooksNumbers) {
  EXPECT_EQ(kTzolkinNumbers * kDaySigns, 260);
  EXPECT_EQ(kTzolkinDays, 260);
  EXPECT_EQ(kHaabMonths * kDaysPerHaabMonth + kUayebDays, 365);
  EXPECT_EQ(kHaabDays, 365);
  EXPECT_EQ(kCalendarRoundCommonFactor, 5);
  EXPECT_EQ(kTzolkinDays * kHaabDays / kCalendarRoundCommonFactor, 18980);
  EXPECT_EQ(kCalendarRoundDays, 18980);
  EXPECT_EQ(kCalendarRoundHaabYears, 52);
  EXPECT_EQ(kCalendarRoundTzolkins, 73);
  EXPECT_EQ(kLongCountPlaceDays, (std::array<std::int64_t, 5>{1, 20, 360, 7200, 144000}));
  EXPECT_EQ(kLongCountRoundDays, 20 * 144000);
  EXPECT_EQ(kLordsOfTheNight, 9);
}

// The engine's own periods: the number, the sign, the Tzolk'in, the Haab',
// the Calendar Round and the Lords.
TEST(CycleLengths, AreTheEnginesPeriods) {
  for (const std::int64_t n : kStarts) {
    SCOPED_TRACE(n);
    EXPECT_EQ(PeriodOf(n, 1000, [](auto a, auto b) { return TzolkinOf(a).number == TzolkinOf(b).number; }),
              kTzolkinNumbers);
    EXPECT_EQ(PeriodOf(n, 1000, [](auto a, auto b) { return TzolkinOf(a).sign == TzolkinOf(b).sign; }), kDaySigns);
    EXPECT_EQ(PeriodOf(n, 1000, [](auto a, auto b) { return TzolkinOf(a) == TzolkinOf(b); }), kTzolkinDays);
    EXPECT_EQ(PeriodOf(n, 1000, [](auto a, auto b) { return MayaDateOf(a).haab == MayaDateOf(b).haab; }),
              kHaabDays);
    EXPECT_EQ(PeriodOf(n, 20000,
                       [](auto a, auto b) {
                         const MayaDate x = MayaDateOf(a), y = MayaDateOf(b);
                         return x.tzolkin == y.tzolkin && x.haab == y.haab;
                       }),
              kCalendarRoundDays);
    EXPECT_EQ(PeriodOf(n, 1000, [](auto a, auto b) { return MayaDateOf(a).lord == MayaDateOf(b).lord; }),
              kLordsOfTheNight);
  }
}

// A Haab' year from 0 Pop: eighteen months of days 0 to 19, then the
// Uayeb's days 0 to 4.
TEST(CycleLengths, HaabYearIsEighteenMonthsAndTheUayeb) {
  std::int64_t n = 0;
  while (MayaDateOf(n).haab != Haab{0, 0}) ++n;
  std::array<int, 19> days{};
  for (std::int64_t k = 0; k < kHaabDays; ++k) {
    const Haab haab = MayaDateOf(n + k).haab;
    EXPECT_EQ(haab.day, days[haab.month]) << "day " << k;
    ++days[haab.month];
  }
  for (int month = 0; month < kHaabMonths; ++month) EXPECT_EQ(days[month], kDaysPerHaabMonth) << month;
  EXPECT_EQ(days[18], kUayebDays);
}

// One unit of each place writes a 1 in that place alone, and a day less
// fills every place below it.
TEST(CycleLengths, LongCountPlacesAreTheirDays) {
  const LongCountDigits ones[] = {{0, 0, 0, 0, 1}, {0, 0, 0, 1, 0}, {0, 0, 1, 0, 0}, {0, 1, 0, 0, 0}, {1, 0, 0, 0, 0}};
  const LongCountDigits below[] = {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 19}, {0, 0, 0, 17, 19}, {0, 0, 19, 17, 19},
                                   {0, 19, 19, 17, 19}};
  for (std::size_t k = 0; k < kLongCountPlaceDays.size(); ++k) {
    EXPECT_EQ(MayaDateOf(kLongCountPlaceDays[k]).longCount, ones[k]) << k;
    EXPECT_EQ(MayaDateOf(kLongCountPlaceDays[k] - 1).longCount, below[k]) << k;
  }
  EXPECT_EQ(MayaDateOf(kLongCountRoundDays).longCount, (LongCountDigits{0, 0, 0, 0, 0}));
}

// The creation day was 4 Ahau 8 Cumku under G9, on 11 August 3114 BCE of
// the Gregorian calendar; every Tun ends under G9 too.
TEST(CycleLengths, CreationAndTunEndings) {
  const MayaDate creation = MayaDateOf(0);
  EXPECT_EQ(creation.tzolkin, (Tzolkin{4, 19}));
  EXPECT_EQ(creation.haab, (Haab{8, 17}));
  EXPECT_EQ(creation.lord, kLordOfTunEndings);
  EXPECT_EQ(DateOfJulianDayNumber(kGmtCorrelation), (CivilDate{-3113, 8, 11}));
  for (std::int64_t tun = -5000; tun <= 30000; ++tun) {
    ASSERT_EQ(MayaDateOf(tun * kLongCountPlaceDays[2]).lord, kLordOfTunEndings) << tun;
  }
}

// From 2012-12-21, 4 Ahau 3 Kankin, one Calendar Round later is 2064-12-08.
TEST(CycleLengths, OneCalendarRoundFrom2012) {
  const std::int64_t from = JulianDayNumberOf({2012, 12, 21}) - kGmtCorrelation;
  const MayaDate day = MayaDateOf(from), later = MayaDateOf(from + kCalendarRoundDays);
  EXPECT_EQ(later.tzolkin, day.tzolkin);
  EXPECT_EQ(later.haab, day.haab);
  EXPECT_EQ(DateOfJulianDayNumber(from + kCalendarRoundDays + kGmtCorrelation), (CivilDate{2064, 12, 8}));
}

}  // namespace
}  // namespace quoravel
