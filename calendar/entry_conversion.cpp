#include "calendar/entry_conversion.h"

#include "messages/echoed_text.h"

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

// The digits in `base` read modulo 65536: only the low 16 bits of a number
// depend on its digits' low 16 bits, so no number of digits overflows.
std::optional<std::uint16_t> LowBitsOf(std::string_view digits, unsigned base) {
  if (digits.empty()) return std::nullopt;
  std::uint32_t value = 0;  // stays below 65536 * 16
  for (const char c : digits) {
    const int v = HexValue(c);
    if (v < 0 || static_cast<unsigned>(v) >= base) return std::nullopt;
    value = (value * base + static_cast<std::uint32_t>(v)) & 0xFFFF;
  }
  return static_cast<std::uint16_t>(value);
}

}  // namespace

EntryError::EntryError(EntryProblem problem, EntryField field, std::string_view typed,
                       std::optional<std::uint16_t> used)
    : std::invalid_argument("EntryError"),
      problem_(problem),
      field_(field),
      echoed_(EchoedText(typed)),
      used_(used) {}

std::optional<std::uint16_t> TryReadEntryNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::string_view rest = text.substr(i);
  if (const std::size_t prefix = HexPrefixLength(rest); prefix != 0) {
    return LowBitsOf(rest.substr(prefix), 16);
  }
  bool negative = false;
  if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
    negative = rest[0] == '-';
    rest.remove_prefix(1);
  }
  const auto magnitude = LowBitsOf(rest, 10);
  if (!magnitude) return std::nullopt;
  // Two's complement: -x keeps the low 16 bits of 65536 - x.
  return negative ? static_cast<std::uint16_t>(0x10000 - *magnitude) : *magnitude;
}

std::uint16_t ReadEntryNumber(std::string_view text, EntryField field) {
  if (const auto value = TryReadEntryNumber(text)) return *value;
  throw EntryError(EntryProblem::NotAWholeNumber, field, text);
}

}  // namespace quoravel
