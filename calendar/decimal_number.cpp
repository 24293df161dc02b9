#include "calendar/decimal_number.h"

#include <charconv>

namespace quoravel {

NumberProblem ReadWholeNumber(std::string_view text, std::int64_t& value) {
  const char* end = text.data() + text.size();
  std::int64_t read = 0;
  const auto [stop, ec] = std::from_chars(text.data(), end, read, 10);
  if (stop != end || (ec != std::errc() && ec != std::errc::result_out_of_range)) {
    return NumberProblem::NotANumber;
  }
  if (ec == std::errc::result_out_of_range) return NumberProblem::TooLarge;
  value = read;
  return NumberProblem::None;
}

std::optional<std::int64_t> ParseDecimal(std::string_view text) {
  std::int64_t value = 0;
  if (ReadWholeNumber(text, value) != NumberProblem::None) return std::nullopt;
  return value;
}

}  // namespace quoravel
