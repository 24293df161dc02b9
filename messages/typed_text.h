#pragma once
// Text typed by a person: split into words, and echoed in a message.
#include <string>
#include <string_view>
#include <vector>

namespace quoravel {

// `text` with every character that could break the line, move the cursor or
// turn the text around written as an escape: \n, \t, \r, \x1b for the C0
// controls and DEL, \x9b for a byte of 0x80..0x9F that is no part of a UTF-8
// character (a terminal may take it as a control), \u009b for the C1
// controls, \u202e and the like for the format characters (bidirectional
// overrides and isolates, zero-width characters, soft hyphen, byte order
// mark) and the line and paragraph separators. Everything else, bytes that
// are not UTF-8 included, stays as it is.
std::string EscapedText(std::string_view text);

// Escaped as EscapedText escapes and cut as EchoedText cuts, for a value
// shown where quotes would not fit (NAME=value).
std::string EchoedEscaped(std::string_view text);

// In single quotes, escaped as EscapedText escapes and cut as EchoedText
// cuts (40 characters, 200 bytes, and "…"), so a message stays one line,
// no escape sequence reaches the terminal and a long argument cannot flood
// the line. Every message that repeats an argument quotes it with this.
std::string Quoted(std::string_view typed);

// The words between blanks.
std::vector<std::string_view> SplitWords(std::string_view text);

}  // namespace quoravel
