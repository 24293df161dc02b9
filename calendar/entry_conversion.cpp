#include "calendar/entry_conversion.h"

#include <cstdint>

namespace quoravel {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Length of a hexadecimal prefix at the start of text, or 0.
std::size_t HexPrefixLength(std::string_view text) {
  if (text.starts_with("0x") || text.starts_with("0X")) return 2;
  if (!text.empty() && (text[0] == '$' || text[0] == 'x' || text[0] == 'X')) return 1;
  return 0;
}

}  // namespace

EntryError::EntryError(EntryProblem problem, EntryField field, std::string_view typed)
    : std::invalid_argument(problem == EntryProblem::NotAWholeNumber
                                ? "'" + EchoedText(typed) + "' is not a valid integer value"
                                : std::string("Invalid argument to date encode")),
      problem_(problem),
      field_(field),
      echoed_(EchoedText(typed)) {}

std::optional<std::int32_t> TryParseEntryInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::string_view rest = text.substr(i);

  if (const std::size_t prefix = HexPrefixLength(rest); prefix != 0) {
    const std::string_view hex = rest.substr(prefix);
    if (hex.empty() || hex.size() > 8) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : hex) {
      const int v = HexValue(c);
      if (v < 0) return std::nullopt;
      value = value * 16 + static_cast<std::uint32_t>(v);
    }
    return static_cast<std::int32_t>(value);  // eight digits wrap into the sign bit
  }

  bool negative = false;
  if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
    negative = rest[0] == '-';
    rest.remove_prefix(1);
  }
  if (rest.empty()) return std::nullopt;
  std::int64_t value = 0;  // stays within [0, 2^31]
  for (char c : rest) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > 2147483648LL) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::int32_t ParseEntryInteger(std::string_view text, EntryField field) {
  if (const auto value = TryParseEntryInteger(text)) return *value;
  throw EntryError(EntryProblem::NotAWholeNumber, field, text);
}

}  // namespace quoravel
