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

inline constexpr int kIsoDateMaxLength = 12;  // "-10000-12-31"

// Writes [-]YYYY-MM-DD, with more year digits where needed (the other
// calendar's date of a day near the ends of years -9999..9999), for a year
// of at most five digits, and returns its length.
int FormatIsoDate(std::int32_t year, unsigned month, unsigned day, char* out);

}  // namespace quoravel
