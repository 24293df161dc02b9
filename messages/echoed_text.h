#pragma once
// How a text from outside (typed by a person, a file name, a value from the
// environment) is repeated inside a message, the one home of that rule for
// both programs and every language: every character that could break the
// line, move a terminal's cursor or turn the text around is written as an
// escape, and the text is cut to its first 40 characters and at most 200
// bytes, with an ellipsis, so a pasted page cannot make a message box taller
// than the screen or a line unreadable. And how a whole message is kept to
// one line of at most 300 bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace quoravel {

inline constexpr std::size_t kEchoedCharacters = 40;
inline constexpr std::size_t kEchoedBytes = 200;
inline constexpr std::size_t kMessageBytes = 300;

// The length in bytes of the character that starts at `at`: a whole, valid
// UTF-8 sequence, or else the one byte, which then counts as a character.
std::size_t CharacterLength(std::string_view text, std::size_t at);

// `text` with every character that could break the line, move the cursor or
// turn the text around written as an escape: \n, \t, \r, \x1b for the C0
// controls and DEL, \x9b for a byte of 0x80..0x9F that is no part of a UTF-8
// character (a terminal may take it as a control), \u009b for the C1
// controls, \u202e and the like for the format characters (bidirectional
// overrides, embeddings, marks and isolates, zero-width characters, soft
// hyphen, byte order mark) and the line and paragraph separators.
// Everything else, bytes that are not UTF-8 included, stays as it is.
std::string EscapedText(std::string_view text);

// `text` escaped as EscapedText escapes, cut after 40 characters or where
// the next would take it (with the ellipsis) past 200 bytes; characters are
// never split, nor is an escape.
std::string EchoedText(std::string_view text);

// A whole message as one line: escaped as EscapedText escapes, and cut with
// an ellipsis to at most 300 bytes.
std::string MessageLine(std::string_view message);

}  // namespace quoravel
