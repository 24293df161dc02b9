#pragma once
#include <cstdint>

namespace quoravel {

// Forces a typed day, month and year into a date whose day and month are
// valid: year 0 -> 1, month above 12 -> 12, month 0 -> 1, day above the
// month's length -> that length, day 0 -> 1. A year above 9999 is kept.
void ClampDate(std::uint16_t& day, std::uint16_t& month, std::uint16_t& year);

}  // namespace quoravel
