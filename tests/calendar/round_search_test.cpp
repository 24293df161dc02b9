#include "calendar/round_search.h"

#include <gtest/gtest.h>

#include "calendar/correlation.h"
#include "calendar/maya_date.h"

namespace quoravel {
namespace {

constexpr std::int64_t kDay2012 = JulianDayNumberOf({2012, 12, 21});  // 4 Ahau 3 Kankin
constexpr DayRange kRange = {JulianDayNumberOf({1, 1, 1}), JulianDayNumberOf({9999, 12, 31})};

MayaDatePattern Round(const char* text) {
  MayaDateProblem problem;
  const auto pattern = ParseRoundPattern(text, problem);
  EXPECT_TRUE(pattern) << text;
  return pattern.value_or(MayaDatePattern{});
}

TEST(RoundSearch, FindsTheNearestDayOnEitherSideAndNothingBetween) {
  const struct {
    const char* round;
    SearchDirection direction;
    CivilDate found;
  } cases[] = {
      {"4 Ahau 8 Cumku", SearchDirection::Later, {2032, 3, 11}},
      {"4 Ahau 3 Kankin", SearchDirection::Later, {2064, 12, 8}},   // one Calendar Round on
      {"4 Ahau 3 Kankin", SearchDirection::Earlier, {1961, 1, 3}},  // one Calendar Round back
      {"4 Ahau", SearchDirection::Later, {2013, 9, 7}},             // 260 days on
      {"3 Kankin", SearchDirection::Earlier, {2011, 12, 22}},       // 365 days back
  };
  for (const auto& c : cases) {
    const MayaDatePattern pattern = Round(c.round);
    const auto found = NearestDayFitting(pattern, kDay2012, c.direction, kGmtCorrelation, kRange);
    ASSERT_TRUE(found) << c.round;
    EXPECT_EQ(*found, JulianDayNumberOf(c.found)) << c.round;
    const std::int64_t step = c.direction == SearchDirection::Later ? 1 : -1;
    for (std::int64_t day = kDay2012 + step; day != *found; day += step) {
      ASSERT_FALSE(Fits(pattern, MayaDateOf(MayaDayCount(day, kGmtCorrelation)))) << c.round << " " << day;
    }
  }
}

TEST(RoundSearch, TheEndOfTheRangeEndsTheSearch) {
  const MayaDatePattern round = Round("4 Ahau 8 Cumku");
  EXPECT_FALSE(NearestDayFitting(round, kRange.last - 100, SearchDirection::Later, kGmtCorrelation, kRange));
  EXPECT_FALSE(NearestDayFitting(round, kRange.first + 100, SearchDirection::Earlier, kGmtCorrelation, kRange));
  // The day searched from is never its own answer.
  EXPECT_NE(NearestDayFitting(Round("4 Ahau"), kDay2012, SearchDirection::Later, kGmtCorrelation, kRange),
            kDay2012);
}

TEST(RoundSearch, ReadsTheSearchWordInEachLanguageAndAnyCase) {
  const struct {
    const char* text;
    std::optional<SearchDirection> direction;
    const char* round;
  } cases[] = {
      {"next 4 Ahau 8 Cumku", SearchDirection::Later, " 4 Ahau 8 Cumku"},
      {"  Next\t4 Ahau", SearchDirection::Later, "\t4 Ahau"},
      {"N\xC3\xA4" "chste 8 Cumku", SearchDirection::Later, " 8 Cumku"},
      {"siguiente 4 Ahau", SearchDirection::Later, " 4 Ahau"},
      {"PREVIOUS 4 Ahau", SearchDirection::Earlier, " 4 Ahau"},
      {"vorige 4 Ahau", SearchDirection::Earlier, " 4 Ahau"},
      {"anterior 4 Ahau", SearchDirection::Earlier, " 4 Ahau"},
      {"nextday 4 Ahau", std::nullopt, ""},
      {"4 Ahau next", std::nullopt, ""},
      {"", std::nullopt, ""},
  };
  for (const auto& c : cases) {
    const auto search = ReadRoundSearch(c.text);
    ASSERT_EQ(search.has_value(), c.direction.has_value()) << c.text;
    if (!search) continue;
    EXPECT_EQ(search->direction, *c.direction) << c.text;
    EXPECT_EQ(search->round, c.round) << c.text;
  }
}

}  // namespace
}  // namespace quoravel
