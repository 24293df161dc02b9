#pragma once
// How a text a person typed is repeated inside a message: whole when short,
// otherwise its first 40 characters and an ellipsis, so a pasted page of text
// cannot make a message box taller than the screen or a line unreadable.
#include <cstddef>
#include <string>
#include <string_view>

namespace quoravel {

inline constexpr std::size_t kEchoedCharacters = 40;

// `text` is UTF-8; characters are counted as code points and never split.
std::string EchoedText(std::string_view text);

}  // namespace quoravel
