#pragma once
// Text typed by a person: split into words, and echoed in a message.
#include <string>
#include <string_view>
#include <vector>

namespace quoravel {

// In single quotes and cut as EchoedText cuts it (40 characters and "…"), so
// a long argument cannot flood the one line a message has. Control
// characters are written as escapes (\n, \t, \r, \x1b, and \u0085 for the
// C1 controls of UTF-8), so a message stays one line and no escape
// sequence reaches the terminal. Every message that repeats an argument
// quotes it with this.
std::string Quoted(std::string_view typed);

// The words between blanks.
std::vector<std::string_view> SplitWords(std::string_view text);

}  // namespace quoravel
