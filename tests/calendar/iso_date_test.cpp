#include "calendar/iso_date.h"

#include <gtest/gtest.h>

#include <string>

namespace quoravel {
namespace {

constexpr auto G = CivilCalendar::Gregorian;
constexpr auto J = CivilCalendar::Julian;
using P = IsoDateProblem;

TEST(IsoDate, ReadsTheShapeThenTheYearsThenTheCalendarThenTheDigits) {
  struct Case {
    const char* text;
    CivilCalendar calendar;
    IsoDateProblem problem;
    CivilDate date;  // when there is no problem
  };
  constexpr Case kCases[] = {
      {"2012-12-21", G, P::None, {2012, 12, 21}},
      {"0000-02-29", G, P::None, {0, 2, 29}},
      {"-3113-08-11", G, P::None, {-3113, 8, 11}},
      {"-9999-01-01", J, P::None, {-9999, 1, 1}},
      {"1900-02-29", J, P::None, {1900, 2, 29}},
      {"1900-02-29", G, P::DoesNotExist, {}},
      {"2023-02-30", G, P::DoesNotExist, {}},
      {"2023-13-01", G, P::DoesNotExist, {}},
      {"2023-99999999999999999999999-01", G, P::DoesNotExist, {}},
      {"10000-01-01", G, P::OutsideYears, {}},
      {"-10000-12-31", G, P::OutsideYears, {}},
      {"4294967297-01-01", G, P::OutsideYears, {}},
      {"99999999999999999999999-01-01", G, P::OutsideYears, {}},
      {"-99999999999999999999999-01-01", G, P::OutsideYears, {}},
      // Range and calendar come before the digit count, whose message is
      // about writing the date, not about the day.
      {"10000-1-1", G, P::OutsideYears, {}},
      {"2023-2-30", G, P::DoesNotExist, {}},
      {"2023-1-1", G, P::NotCanonical, {}},
      {"2023-01-1", G, P::NotCanonical, {}},
      // The year may be written as scholars write it, unpadded.
      {"12-01-01", G, P::None, {12, 1, 1}},
      {"683-08-29", G, P::None, {683, 8, 29}},
      {"-4-02-29", J, P::None, {-4, 2, 29}},
      {"02012-12-21", G, P::None, {2012, 12, 21}},
  };
  for (const Case& c : kCases) {
    CivilDate date{7, 7, 7};
    EXPECT_EQ(ReadIsoDate(c.text, c.calendar, -9999, 9999, date), c.problem) << c.text;
    EXPECT_EQ(date, c.problem == P::None ? c.date : (CivilDate{7, 7, 7})) << c.text;
  }
  for (const char* bad : {"", "2023/01/01", "20230101", "2023-01", "2023-01-01x", "2023-01-01-",
                          "--2023-01-01", "+2023-01-01", "2023--01-01", " 2023-01-01", "x-1-1"}) {
    CivilDate date;
    EXPECT_EQ(ReadIsoDate(bad, G, -9999, 9999, date), P::NotADate) << bad;
  }
  CivilDate date;
  EXPECT_EQ(ReadIsoDate("0000-12-31", G, 1, 9999, date), P::OutsideYears);
}

TEST(IsoDate, WritesAtLeastFourYearDigitsAndASignBeforeYearZero) {
  struct Case {
    CivilDate date;
    const char* text;
  };
  constexpr Case kCases[] = {
      {{2012, 12, 21}, "2012-12-21"}, {{7, 3, 9}, "0007-03-09"},
      {{0, 1, 1}, "0000-01-01"},      {{-1, 12, 31}, "-0001-12-31"},
      {{-3113, 8, 11}, "-3113-08-11"}, {{9999, 12, 31}, "9999-12-31"},
      {{-9999, 1, 1}, "-9999-01-01"}, {{-10000, 10, 17}, "-10000-10-17"},
      {{10000, 3, 2}, "10000-03-02"},
  };
  for (const Case& c : kCases) {
    char text[kIsoDateMaxLength] = {};
    const int length = FormatIsoDate(c.date, text);
    EXPECT_EQ(std::string(text, static_cast<std::size_t>(length)), c.text);
    CivilDate back;
    if (c.date.year >= -9999 && c.date.year <= 9999) {
      EXPECT_EQ(ReadIsoDate(c.text, G, -9999, 9999, back), P::None) << c.text;
      EXPECT_EQ(back, c.date);
    }
  }
}

}  // namespace
}  // namespace quoravel
