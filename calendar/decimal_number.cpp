#include "calendar/decimal_number.h"

#include <charconv>

namespace quoravel {

std::optional<std::int64_t> ParseDecimal(std::string_view text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, ec] = std::from_chars(text.data(), end, value, 10);
  if (ec != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace quoravel
