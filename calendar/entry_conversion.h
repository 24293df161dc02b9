#pragma once
// The strict whole-number conversion of an entry field's text.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "messages/echoed_text.h"

namespace quoravel {

class IntegerConversionError : public std::invalid_argument {
public:
  // "'<text>' is not a valid integer value", a long text cut short.
  explicit IntegerConversionError(std::string_view text);
};

// Leading blanks, then an optional sign with decimal digits (signed 32-bit),
// or hexadecimal digits after "$", "x", "X", "0x" or "0X" (up to 8 digits,
// taken as signed 32-bit). The whole text must be used.
std::optional<std::int32_t> TryParseEntryInteger(std::string_view text);
// The same, raising IntegerConversionError on failure.
std::int32_t ParseEntryInteger(std::string_view text);

}  // namespace quoravel
