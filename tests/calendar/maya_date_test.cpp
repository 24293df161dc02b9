// The Maya positions of one day count: worked day counts, and every
// correlation swept day by day.
#include "calendar/maya_date.h"

#include <gtest/gtest.h>

#include <vector>

#include "calendar/civil_date.h"
#include "calendar/correlation.h"

namespace quoravel {
namespace {

std::int64_t DigitsValue(const LongCountDigits& d) {
  return d.Baktun * 144000LL + d.Katun * 7200LL + d.Tun * 360LL + d.Uinal * 20LL + d.Kin;
}

// Whether the Long Count of a day follows that of the day before: up by
// one, or back to 0.0.0.0.0 where an era ends, after 12.19.19.17.19 up to
// the creation and after 19.19.19.17.19 from it on.
bool LongCountFollows(const MayaDate& before, const MayaDate& day) {
  const std::int64_t value = DigitsValue(day.longCount);
  const std::int64_t previous = DigitsValue(before.longCount);
  if (value == previous + 1) return true;
  return value == 0 && previous == (day.dayCount <= 0 ? 1871999 : 2879999);
}

TEST(MayaDate, WorkedDayCounts) {
  struct Case {
    std::int64_t n;
    LongCountDigits longCount;
    Tzolkin tzolkin;
    Haab haab;
    std::int32_t lord;
  };
  constexpr Case kCases[] = {
      {0, {0, 0, 0, 0, 0}, {4, 19}, {8, 17}, 9},  // 4 Ahau 8 Cumku, day zero
      {1, {0, 0, 0, 0, 1}, {5, 0}, {9, 17}, 1},
      {-1, {12, 19, 19, 17, 19}, {3, 18}, {7, 17}, 8},     // the day before
      {-2440, {12, 19, 13, 4, 0}, {8, 19}, {18, 4}, 8},    // 8 Ahau 18 Tzec, -3120-12-05
      {-1872000, {0, 0, 0, 0, 0}, {4, 19}, {8, 3}, 9},     // the era before begins
      {-1872001, {12, 19, 19, 17, 19}, {3, 18}, {7, 3}, 8},
      {1871999, {12, 19, 19, 17, 19}, {3, 18}, {2, 13}, 8},
      {2879999, {19, 19, 19, 17, 19}, {9, 18}, {12, 6}, 8},
      {1872000, {13, 0, 0, 0, 0}, {4, 19}, {3, 13}, 9},    // 2012-12-21
      {1386478, {9, 12, 11, 5, 18}, {6, 17}, {11, 9}, 1},  // 6 Eznab 11 Yax
      {360, {0, 0, 1, 0, 0}, {13, 19}, {3, 17}, 9},        // a tun ending is G9
      {2880000, {0, 0, 0, 0, 0}, {10, 19}, {13, 6}, 9},    // 4772-10-13
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.n);
    const MayaDate date = MayaDateOf(c.n);
    EXPECT_EQ(date.longCount, c.longCount);
    EXPECT_EQ(date.tzolkin, c.tzolkin);
    EXPECT_EQ(date.haab, c.haab);
    EXPECT_EQ(date.lord, c.lord);
    EXPECT_EQ(date.dayCount, c.n);
    EXPECT_EQ(DayCountInEra(DigitsValue(c.longCount), LongCountEraOf(c.n)), c.n);
  }
}

// The days of a Long Count in a span, against a look at every day of spans
// around the ends of eras; 13.0.0.0.0 also names the day that ends each
// era before the creation, the creation among them.
TEST(MayaDate, DaysWithALongCountAreThoseThatWriteIt) {
  struct Span {
    std::int64_t first, last;
  };
  constexpr Span kSpans[] = {{-5000000, 5000000}, {-1872005, -1871995}, {-3, 3},
                             {2879990, 2880010},  {100, 50},           {-4000000, -3800000}};
  for (const std::int64_t value : {0LL, 1LL, 1386478LL, 1871999LL, 1872000LL, 2879999LL}) {
    for (const Span& span : kSpans) {
      std::vector<std::int64_t> written;
      for (std::int64_t n = span.first; n <= span.last; ++n) {
        const bool endsEra = value == kDaysOfEraBeforeCreation && EndsEraBeforeCreation(n);
        if (DigitsValue(MayaDateOf(n).longCount) == value || endsEra) written.push_back(n);
      }
      EXPECT_EQ(DayCountsWithLongCount(value, span.first, span.last), written)
          << value << " in " << span.first << ".." << span.last;
    }
  }
}

// For every correlation, over every day of years -9999..9999 in either
// calendar, each position moves on by one day a day.
TEST(MayaDate, EveryCorrelationMovesOnByOneDayADay) {
  const std::int64_t first =
      std::min(WholeRange(CivilCalendar::Gregorian).first, WholeRange(CivilCalendar::Julian).first);
  const std::int64_t last =
      std::max(WholeRange(CivilCalendar::Gregorian).last, WholeRange(CivilCalendar::Julian).last);
  for (const NamedCorrelation& correlation : kNamedCorrelations) {
    SCOPED_TRACE(correlation.name);
    MayaDate previous = MayaDateOf(MayaDayCount(first, correlation.julianDayNumber));
    long failures = 0;
    for (std::int64_t day = first + 1; day <= last && failures < 10; ++day) {
      const MayaDate date = MayaDateOf(MayaDayCount(day, correlation.julianDayNumber));
      const bool onByOne =
          LongCountFollows(previous, date) && date.dayCount == previous.dayCount + 1 &&
          (date.tzolkin.number - previous.tzolkin.number + 13) % 13 == 1 &&
          (date.tzolkin.sign - previous.tzolkin.sign + 20) % 20 == 1 &&
          (date.haab.month * 20 + date.haab.day - previous.haab.month * 20 - previous.haab.day +
           365) % 365 ==
              1 &&
          (date.lord - previous.lord + 9) % 9 == 1;
      if (!onByOne) {
        ++failures;
        ADD_FAILURE() << "Julian day number " << day;
      }
      previous = date;
    }
  }
}

}  // namespace
}  // namespace quoravel
