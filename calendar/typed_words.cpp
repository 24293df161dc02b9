#include "calendar/typed_words.h"

#include "messages/typed_text.h"

namespace quoravel {

namespace {

constexpr std::string_view kMinusSign = "\xE2\x88\x92";  // U+2212

}  // namespace

std::string WithAsciiMinus(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    if (text.substr(at, kMinusSign.size()) == kMinusSign) {
      out += '-';
      at += kMinusSign.size();
    } else {
      out += text[at++];
    }
  }
  return out;
}

std::vector<std::string> TypedWords(std::string_view text) {
  const std::string plain = WithAsciiMinus(text);
  std::vector<std::string> words;
  for (std::string_view word : SplitWords(plain)) {
    while (!word.empty() && (word.back() == '.' || word.back() == ',')) word.remove_suffix(1);
    if (!word.empty()) words.emplace_back(word);
  }
  return words;
}

std::string JoinedWords(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) {
    if (!text.empty()) text += ' ';
    text += word;
  }
  return text;
}

}  // namespace quoravel
