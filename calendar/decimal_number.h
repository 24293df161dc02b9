#pragma once
// The one reader of whole numbers typed on the command line: decimal digits
// with an optional leading minus, nothing else (no blanks, no plus, no
// hexadecimal). The window's entry fields keep their own rule
// (entry_conversion.h).
#include <cstdint>
#include <optional>
#include <string_view>

namespace quoravel {

enum class NumberProblem {
  None,
  NotANumber,  // not [-]digits
  TooLarge,    // digits that do not fit 64 bits, either sign
};

// Sets `value` only when the result is None.
NumberProblem ReadWholeNumber(std::string_view text, std::int64_t& value);

// nullopt when the text is not such a number or does not fit 64 bits.
std::optional<std::int64_t> ParseDecimal(std::string_view text);

}  // namespace quoravel
