#pragma once
// The one reader of whole numbers typed on the command line: decimal digits
// with an optional leading minus, nothing else (no blanks, no plus, no
// hexadecimal). The window's entry fields keep their own rule
// (entry_conversion.h).
#include <cstdint>
#include <optional>
#include <string_view>

namespace quoravel {

// nullopt when the text is not such a number or does not fit 64 bits.
std::optional<std::int64_t> ParseDecimal(std::string_view text);

}  // namespace quoravel
