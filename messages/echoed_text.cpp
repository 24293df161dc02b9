#include "messages/echoed_text.h"

#include <vector>

namespace quoravel {

namespace {

constexpr std::string_view kEllipsis = "\u2026";
constexpr char kHexDigits[] = "0123456789abcdef";

bool Continues(std::string_view text, std::size_t at) {
  return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

std::string Hex(char32_t value, int digits) {
  std::string out;
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kHexDigits[(value >> shift) & 0xF];
  return out;
}

// Characters that shape or steer text without showing: Unicode's format
// characters (general category Cf) and the line and paragraph separators.
bool IsFormatCharacter(char32_t c) {
  constexpr struct {
    char32_t first, last;
  } kRanges[] = {
      {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
      {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
      {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
      {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
      {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
      {0xE0020, 0xE007F},
  };
  for (const auto& range : kRanges) {
    if (c >= range.first && c <= range.last) return true;
  }
  return false;
}

char32_t CodePoint(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character[0]);
  char32_t code = lead & (0x7F >> character.size());
  for (std::size_t i = 1; i < character.size(); ++i) {
    code = (code << 6) | (static_cast<unsigned char>(character[i]) & 0x3F);
  }
  return code;
}

// One character (as CharacterLength delimits it) as a message shows it.
std::string ShownCharacter(std::string_view character) {
  if (character.size() == 1) {
    const auto c = static_cast<unsigned char>(character[0]);
    if (c == '\n') return "\\n";
    if (c == '\t') return "\\t";
    if (c == '\r') return "\\r";
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F)) return "\\x" + Hex(c, 2);
    return std::string(character);
  }
  const char32_t code = CodePoint(character);
  if (code <= 0x9F || IsFormatCharacter(code)) {
    return code > 0xFFFF ? "\\U" + Hex(code, 8) : "\\u" + Hex(code, 4);
  }
  return std::string(character);
}

// `text` shown character by character, cut after `characters` characters or
// where the next would take it (with the ellipsis) past `bytes` bytes.
std::string ShownAndCut(std::string_view text, std::size_t characters, std::size_t bytes) {
  std::string out;
  std::vector<std::size_t> ends;  // where each shown character ends in `out`
  std::size_t at = 0;
  while (at < text.size() && ends.size() < characters && out.size() <= bytes) {
    const std::size_t length = CharacterLength(text, at);
    out += ShownCharacter(text.substr(at, length));
    at += length;
    ends.push_back(out.size());
  }
  if (at == text.size() && out.size() <= bytes) return out;
  // Cut: whole characters are dropped until the ellipsis fits.
  while (!ends.empty() && ends.back() + kEllipsis.size() > bytes) ends.pop_back();
  out.resize(ends.empty() ? 0 : ends.back());
  out += kEllipsis;
  return out;
}

}  // namespace

std::size_t CharacterLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 1;
  char32_t least = 0;  // the smallest code point of that length: no overlong forms
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    least = 0x10000;
  } else {
    return 1;
  }
  char32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (!Continues(text, at + i)) return 1;
    code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
  }
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 1;
  return length;
}

std::string EscapedText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = CharacterLength(text, at);
    out += ShownCharacter(text.substr(at, length));
    at += length;
  }
  return out;
}

std::string EchoedText(std::string_view text) { return ShownAndCut(text, kEchoedCharacters, kEchoedBytes); }

std::string MessageLine(std::string_view message) {
  return ShownAndCut(message, message.size(), kMessageBytes);
}

}  // namespace quoravel
