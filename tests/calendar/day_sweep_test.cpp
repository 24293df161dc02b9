// Every day from 0001-01-01 to 9999-12-31, each checked against the day before.
#include <gtest/gtest.h>

#include <cmath>

#include "calendar/calendar_round.h"
#include "calendar/date_serial.h"
#include "calendar/long_count.h"

namespace quoravel {
namespace {

CivilDate NextCivilDay(CivilDate d) {
  if (d.day < DaysInMonth(d.year, d.month)) return {d.year, d.month, uint16_t(d.day + 1)};
  if (d.month < 12) return {d.year, uint16_t(d.month + 1), 1};
  return {uint16_t(d.year + 1), 1, 1};
}

Haab NextHaab(Haab h) {
  const int length = h.month == 18 ? 5 : 20;
  if (h.day + 1 < length) return {h.day + 1, h.month};
  return {0, (h.month + 1) % 19};
}

LongCountDigits NextLongCount(LongCountDigits d) {
  if (++d.Kin < 20) return d;
  d.Kin = 0;
  if (++d.Uinal < 18) return d;
  d.Uinal = 0;
  if (++d.Tun < 20) return d;
  d.Tun = 0;
  if (++d.Katun < 20) return d;
  d.Katun = 0;
  d.Baktun = (d.Baktun + 1) % 20;
  return d;
}

TEST(DaySweep, EveryDayFollowsTheDayBefore) {
  const double offset = ComputeJulianOffset();
  CivilDate date = DecodeDate(kFirstSerial);
  ASSERT_EQ(date, (CivilDate{1, 1, 1}));
  CalendarRound round = CalendarRoundOf(DateToJulian(kFirstSerial, offset));
  LongCountDigits lc = LongCountDigitsOf(DateToJulian(kFirstSerial, offset));
  double angle = GearAngleOf(round.tzolkin.number, round.tzolkin.sign);
  long failures = 0;

  for (double serial = kFirstSerial + 1; serial <= kLastSerial && failures < 10; serial += 1) {
    const CivilDate expectedDate = NextCivilDay(date);
    const CivilDate decoded = DecodeDate(serial);
    const double julianDate = DateToJulian(serial, offset);
    const CalendarRound next = CalendarRoundOf(julianDate);
    const LongCountDigits nextLc = LongCountDigitsOf(julianDate);
    const double nextAngle = GearAngleOf(next.tzolkin.number, next.tzolkin.sign);

    const Tzolkin expectedTzolkin = {round.tzolkin.number % 13 + 1, (round.tzolkin.sign + 1) % 20};
    // A day forward turns the ring by -pi/10, modulo 13 whole turns.
    const double turns = (nextAngle - angle + kPi / 10) / (26 * kPi);

    const bool ok = decoded == expectedDate &&
                    EncodeDate(decoded.year, decoded.month, decoded.day) == serial &&
                    next.tzolkin == expectedTzolkin && next.haab == NextHaab(round.haab) &&
                    nextLc == NextLongCount(lc) && std::abs(turns - std::round(turns)) < 1e-9;
    if (!ok) {
      ++failures;
      ADD_FAILURE() << "day after serial " << serial - 1 << " is wrong";
    }
    date = decoded;
    round = next;
    lc = nextLc;
    angle = nextAngle;
  }
  EXPECT_EQ(date, (CivilDate{9999, 12, 31}));
}

}  // namespace
}  // namespace quoravel
