/*
 * Keeps a message to one line within a byte limit, stepping over whole characters with
 * CharacterLength.
 */
#include "messages/message_line.h"

#include "messages/echoed_text.h"

namespace quoravel {

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // U+2026

}  // namespace

std::string MessageLine(std::string_view text, std::size_t maxBytes) {
  std::string line;
  line.reserve(std::min(text.size(), maxBytes));
  const bool cut = text.size() > maxBytes;
  // The three bytes of the ellipsis are kept free only when cutting: maxBytes 300 and a 310-byte
  // text leave room for 297. A character that would pass that ends the line without being split.
  const std::size_t room = cut ? maxBytes - kEllipsis.size() : maxBytes;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = CharacterLength(text, at);
    if (line.size() + length > room) break;
    const std::string_view character = text.substr(at, length);
    line += character == "\n" || character == "\r" ? std::string_view(" ") : character;
    at += length;
  }
  if (cut) line += kEllipsis;
  return line;
}

}  // namespace quoravel
