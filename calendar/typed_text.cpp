#include "calendar/typed_text.h"

#include <cctype>

namespace quoravel {

std::string Quoted(std::string_view typed) {
  // A UTF-8 continuation byte (10xxxxxx) never starts a character, so a
  // sequence is never split; any other byte starts one.
  std::size_t characters = 0;
  std::size_t cut = typed.size();
  for (std::size_t i = 0; i < typed.size(); ++i) {
    if ((static_cast<unsigned char>(typed[i]) & 0xC0) == 0x80) continue;
    if (characters == kEchoedCharacters) {
      cut = i;
      break;
    }
    ++characters;
  }
  std::string text;
  text.reserve(cut + 5);
  text += '\'';
  text.append(typed.substr(0, cut));
  if (cut < typed.size()) text += "\xE2\x80\xA6";  // …
  text += '\'';
  return text;
}

std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    const std::size_t start = i;
    while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

}  // namespace quoravel
