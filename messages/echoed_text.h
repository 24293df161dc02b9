#pragma once
// How a text a person typed is repeated inside a message: whole when short,
// otherwise cut to its first 40 characters and at most 200 bytes, with an
// ellipsis, so a pasted page of text cannot make a message box taller than
// the screen or a line unreadable.
#include <cstddef>
#include <string>
#include <string_view>

namespace quoravel {

inline constexpr std::size_t kEchoedCharacters = 40;
inline constexpr std::size_t kEchoedBytes = 200;

// The length in bytes of the character that starts at `at`: a whole, valid
// UTF-8 sequence, or else the one byte, which then counts as a character.
std::size_t CharacterLength(std::string_view text, std::size_t at);

// How one character is shown; the character itself when null.
using CharacterShown = std::string (*)(std::string_view character);

// `text` as `shown` writes it, cut after 40 characters or where the next
// would take it (with the ellipsis) past 200 bytes; characters are never
// split, nor is what `shown` makes of one.
std::string EchoedText(std::string_view text, CharacterShown shown = nullptr);

}  // namespace quoravel
