#pragma once
// Dates as text in the ISO 8601 form YYYY-MM-DD, with a leading minus for
// years before year 0 (astronomical numbering: year 0 is 1 BCE).
#include <cstdint>
#include <optional>
#include <string_view>

namespace quoravel {

// What a text of the shape [-]digits-digits-digits says, before any check of
// range or of the calendar. A year too long for 64 bits reads as the
// largest (or smallest) 64-bit value, so it is plainly out of any range.
struct IsoDateFields {
  std::int64_t year = 0;
  std::int64_t month = 0;
  std::int64_t day = 0;
  bool canonical = false;  // four year digits, two month and two day digits
};
// nullopt when the text does not have that shape.
std::optional<IsoDateFields> ReadIsoDate(std::string_view text);

inline constexpr int kIsoDateMaxLength = 11;  // "-9999-12-31"

// Writes [-]YYYY-MM-DD for a year in -9999..9999 and returns its length.
int FormatIsoDate(std::int32_t year, unsigned month, unsigned day, char* out);

}  // namespace quoravel
