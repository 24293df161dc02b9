#pragma once
// The twenty day signs by the character that carries each in the glyph font.
#include <array>
#include <cstdint>

#include "calendar/calendar_round.h"
#include "calendar/long_count.h"

namespace quoravel::test {

struct DaySignCode {
  int sign;             // index into TzolkinNames
  char16_t codePoint;
};

// Written out so a slip in MayaDigitChar or in the font shows up here.
inline constexpr std::array<DaySignCode, 20> kDaySignCodes = {{
    {0, 0x76}, {1, 0x77}, {2, 0x78}, {3, 0x79}, {4, 0x7A}, {5, 0x7B}, {6, 0x7C},
    {7, 0x7D}, {8, 0x7E}, {9, 0xA0}, {10, 0xA1}, {11, 0xA2}, {12, 0xA3}, {13, 0xA4},
    {14, 0xA5}, {15, 0xA6}, {16, 0xA7}, {17, 0xA8}, {18, 0xA9}, {19, 0xAA},
}};

}  // namespace quoravel::test
