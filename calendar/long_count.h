#pragma once
// The Long Count of the window's day as a text line, and the glyph-font
// character codes of values 0..19.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace quoravel {

// The names of the Long Count's places, highest first: the four above the
// Baktun, each 20 of the one below (inscriptions seldom write them), then
// the five that every Long Count writes, Baktun (144,000 days) to Kin (one).
inline constexpr std::array<const char*, 9> kLongCountUnitNames = {
    "Alautun", "Kinchiltun", "Calabtun", "Pictun", "Baktun", "Katun", "Tun", "Uinal", "Kin"};
// The five places of a Long Count of five places and of the read-out line.
inline constexpr std::span<const char* const, 5> kLongCountUnits{kLongCountUnitNames.data() + 4, 5};
// The name of the place `fromKin` places above the Kin: 0 the Kin, 4 the
// Baktun, 8 the Alautun.
constexpr const char* LongCountUnitName(std::size_t fromKin) {
  return kLongCountUnitNames[kLongCountUnitNames.size() - 1 - fromKin];
}

struct LongCountDigits {
  std::int32_t Baktun = 0;  // 0..19 (the count of 20 Baktuns is not kept)
  std::int32_t Katun = 0;   // 0..19
  std::int32_t Tun = 0;     // 0..19
  std::int32_t Uinal = 0;   // 0..17
  std::int32_t Kin = 0;     // 0..19
  friend bool operator==(const LongCountDigits&, const LongCountDigits&) = default;
};

// "13 Baktun 0 Katun 0 Tun 0 Uinal 0 Kin".
std::string LongCountWords(const LongCountDigits& digits);

// The words of the Long Count of the day that starts at a 0 h Julian date,
// by the window's correlation (MayaDateAt); the digits are returned too.
std::string LongCountText(double julianDate, LongCountDigits& digits);
std::string LongCountText(double julianDate);

// Glyph-font character code (a Latin-1 / Unicode code point) for d in 0..19;
// the glyph there is day sign (20 - d) mod 20.
constexpr std::uint8_t MayaDigitChar(std::int32_t d) {
  if (d == 0) return 118;
  if (d <= 11) return static_cast<std::uint8_t>(171 - d);
  return static_cast<std::uint8_t>(138 - d);
}

// The value whose glyph is day sign `sign` (0..19), and the day sign drawn
// as value `d`: the glyph font turns the count of the signs around, so each
// is the other's own inverse.
constexpr std::int32_t DaySignOfDigit(std::int32_t d) { return (20 - d) % 20; }
constexpr std::int32_t DigitOfDaySign(std::int32_t sign) { return DaySignOfDigit(sign); }

// The glyph-font character code of day sign `sign` (0..19).
constexpr std::uint8_t DaySignChar(std::int32_t sign) { return MayaDigitChar(DigitOfDaySign(sign)); }

}  // namespace quoravel
