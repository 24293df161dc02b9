/*
 * Quotes typed text for messages and splits text into words.
 */
#include "messages/typed_text.h"

#include <cctype>

#include "messages/echoed_text.h"

namespace quoravel {

std::string EchoedEscaped(std::string_view text) { return EchoedText(text); }

// The quotes go around the already escaped and cut text, so neither quote can be cut off.
std::string Quoted(std::string_view typed) {
  std::string text(1, '\'');
  text += EchoedEscaped(typed);
  text += '\'';
  return text;
}

// Runs of whitespace separate words and never yield an empty one: "  a  bc " gives "a" and "bc".
// The views point into text, which must outlive them.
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
