#include "calendar/long_count.h"

#include "calendar/calendar_round.h"

namespace quoravel {

std::string LongCountWords(const LongCountDigits& digits) {
  std::string text;
  text.reserve(48);
  const std::int32_t values[] = {digits.Baktun, digits.Katun, digits.Tun, digits.Uinal, digits.Kin};
  for (std::size_t i = 0; i < kLongCountUnits.size(); ++i) {
    if (i > 0) text += ' ';
    text += std::to_string(values[i]);
    text += ' ';
    text += kLongCountUnits[i];
  }
  return text;
}

std::string LongCountText(double julianDate, LongCountDigits& digits) {
  digits = MayaDateAt(julianDate).longCount;
  return LongCountWords(digits);
}

std::string LongCountText(double julianDate) {
  LongCountDigits digits;
  return LongCountText(julianDate, digits);
}

}  // namespace quoravel
