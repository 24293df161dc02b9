#pragma once
// Every message of the programs is one line of at most 300 bytes, so a
// terminal, a log or a message box shows it whole.
#include <cstddef>
#include <string>
#include <string_view>

namespace quoravel {

inline constexpr std::size_t kMaxMessageBytes = 300;

// `text` on one line (a line break becomes a blank) and, when longer than
// `maxBytes`, cut after a whole character with "…" so that it fits.
std::string MessageLine(std::string_view text, std::size_t maxBytes = kMaxMessageBytes);

}  // namespace quoravel
