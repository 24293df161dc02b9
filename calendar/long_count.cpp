#include "calendar/long_count.h"

#include <cmath>

namespace quoravel {

std::int64_t LongCountDayCount(double julianDate) {
  // JulianDate ends in .5, so the sum ends in .6 and never ties.
  return static_cast<std::int64_t>(std::nearbyint(julianDate + 0.1)) - kLongCountCorrelation;
}

LongCountDigits LongCountDigitsOf(double julianDate) {
  const std::int64_t c = LongCountDayCount(julianDate);  // positive for years 1..9999
  LongCountDigits digits;
  digits.Baktun = static_cast<std::int32_t>((c % 2880000) / 144000);
  digits.Katun = static_cast<std::int32_t>((c % 144000) / 7200);
  digits.Tun = static_cast<std::int32_t>((c % 7200) / 360);
  digits.Uinal = static_cast<std::int32_t>((c % 360) / 20);
  digits.Kin = static_cast<std::int32_t>(c % 20);
  return digits;
}

std::string LongCountWords(const LongCountDigits& digits) {
  std::string text;
  text.reserve(48);
  auto append = [&text](std::int32_t value, const char* unit) {
    text += std::to_string(value);
    text += unit;
  };
  append(digits.Baktun, " Baktun ");
  append(digits.Katun, " Katun ");
  append(digits.Tun, " Tun ");
  append(digits.Uinal, " Uinal ");
  append(digits.Kin, " Kin");
  return text;
}

std::string LongCountText(double julianDate, LongCountDigits& digits) {
  digits = LongCountDigitsOf(julianDate);
  return LongCountWords(digits);
}

std::string LongCountText(double julianDate) {
  LongCountDigits digits;
  return LongCountText(julianDate, digits);
}

}  // namespace quoravel
