#pragma once
// Text as scholars type it, made ready for the grammars: the minus sign
// U+2212 read as "-", and the words of a date with the dots and commas
// that end a written date or separate its parts ("6 Etznab, 11 Yax.")
// taken off.
#include <string>
#include <string_view>
#include <vector>

namespace quoravel {

// `text` with every U+2212 MINUS SIGN written "-".
std::string WithAsciiMinus(std::string_view text);

// The words between blanks, each without the dots and commas it ends with;
// a word of nothing else is dropped.
std::vector<std::string> TypedWords(std::string_view text);

// The words joined by single blanks.
std::string JoinedWords(const std::vector<std::string>& words);

}  // namespace quoravel
