#include "messages/echoed_text.h"

#include <vector>

namespace quoravel {

namespace {

constexpr std::string_view kEllipsis = "\u2026";

bool Continues(std::string_view text, std::size_t at) {
  return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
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

std::string EchoedText(std::string_view text, CharacterShown shown) {
  std::string out;
  std::vector<std::size_t> ends;  // where each shown character ends in `out`
  std::size_t at = 0;
  while (at < text.size() && ends.size() < kEchoedCharacters && out.size() <= kEchoedBytes) {
    const std::size_t length = CharacterLength(text, at);
    const std::string_view character = text.substr(at, length);
    at += length;
    out += shown ? shown(character) : std::string(character);
    ends.push_back(out.size());
  }
  if (at == text.size() && out.size() <= kEchoedBytes) return out;
  // Cut: whole characters are dropped until the ellipsis fits.
  while (!ends.empty() && ends.back() + kEllipsis.size() > kEchoedBytes) ends.pop_back();
  out.resize(ends.empty() ? 0 : ends.back());
  out += kEllipsis;
  return out;
}

}  // namespace quoravel
