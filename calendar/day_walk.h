#pragma once
// The fields of one day as a list of consecutive days shows them, moved on
// one day at a time: each field steps by one instead of being converted
// afresh, which makes a long list cost little more than writing it.
#include <cstdint>

#include "calendar/calendar_round.h"
#include "calendar/date_serial.h"
#include "calendar/long_count.h"

namespace quoravel {

struct DayFields {
  CivilDate date;
  std::int64_t serial = 0;           // whole days from 1899-12-30
  std::int64_t julianDayNumber = 0;  // the day's 0 h Julian date plus one half
  Tzolkin tzolkin{};
  Haab haab{};
  LongCountDigits longCount;
  friend bool operator==(const DayFields&, const DayFields&) = default;
};

// Converted from scratch with the window's arithmetic; serial in
// kFirstSerial..kLastSerial.
DayFields DayFieldsOf(double serial);

// Moves every field on to the next day. The day must not be 9999-12-31.
void StepOneDay(DayFields& day);

}  // namespace quoravel
