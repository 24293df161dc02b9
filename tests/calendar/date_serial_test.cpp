#include "calendar/date_serial.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quoravel {
namespace {

struct SerialCase {
  CivilDate date;
  double serial;
};

constexpr SerialCase kAnchors[] = {
    {{1899, 12, 30}, 0},       {{2000, 1, 1}, 36526},    {{1, 1, 1}, -693593},
    {{9999, 12, 31}, 2958465}, {{2012, 12, 21}, 41264},  {{1900, 3, 1}, 61},
    {{2024, 2, 29}, 45351},
};

TEST(DateSerial, KnownDatesEncodeAndDecode) {
  for (const auto& c : kAnchors) {
    EXPECT_EQ(EncodeDate(c.date.year, c.date.month, c.date.day), c.serial) << c.serial;
    EXPECT_EQ(DecodeDate(c.serial), c.date) << c.serial;
  }
}

TEST(DateSerial, EncodeRejectsDatesOutsideTheCalendar) {
  const CivilDate bad[] = {{0, 1, 1},     {10000, 1, 1}, {2023, 0, 1},  {2023, 13, 1},
                           {2023, 1, 0},  {2023, 2, 29}, {1900, 2, 29}, {2023, 4, 31},
                           {65535, 12, 31}};
  for (const auto& d : bad) {
    try {
      EncodeDate(d.year, d.month, d.day);
      ADD_FAILURE() << d.year << "-" << d.month << "-" << d.day << " was accepted";
    } catch (const DateEncodeError&) {
    }
  }
}

TEST(DateSerial, SerialsArePulledIntoTheDateRange) {
  const struct {
    double serial, clamped;
  } cases[] = {
      {41264, 41264},         {41264.75, 41264},          {kFirstSerial - 1, kFirstSerial},
      {-1e300, kFirstSerial}, {kLastSerial + 1, kLastSerial}, {1e300, kLastSerial},
      {std::nan(""), kFirstSerial},
  };
  for (const auto& c : cases) EXPECT_EQ(ClampToDateRange(c.serial), c.clamped) << c.serial;
}

TEST(DateSerial, TodayIsAValidSerial) {
  const double today = Date();
  EXPECT_GE(today, EncodeDate(2020, 1, 1));
  EXPECT_LE(today, kLastSerial);
  EXPECT_EQ(today, static_cast<double>(static_cast<long>(today)));
}

}  // namespace
}  // namespace quoravel
