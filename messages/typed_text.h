#pragma once
// Text typed by a person: split into words, and echoed in a message.
#include <string>
#include <string_view>
#include <vector>

#include "messages/echoed_text.h"

namespace quoravel {

// The same as EchoedText, for a value shown where quotes would not fit
// (NAME=value).
std::string EchoedEscaped(std::string_view text);

// In single quotes, escaped as EscapedText escapes and cut as EchoedText
// cuts (40 characters, 200 bytes, and "…"), so a message stays one line,
// no escape sequence reaches the terminal and a long argument cannot flood
// the line. Every message that repeats an argument quotes it with this.
std::string Quoted(std::string_view typed);

// The words between blanks.
std::vector<std::string_view> SplitWords(std::string_view text);

}  // namespace quoravel
