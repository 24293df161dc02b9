#pragma once
// Typed text echoed in a message: in single quotes and cut to 40 characters
// with "…", so a long argument cannot flood the one line a message has.
#include <string>
#include <string_view>

namespace quoravel {

inline constexpr std::size_t kEchoedCharacters = 40;

std::string Quoted(std::string_view typed);

}  // namespace quoravel
