#pragma once
// Fontconfig reads its configuration and builds its caches when first used,
// and may print the same warning for each font folder (a cache folder it
// cannot write: twenty lines and more). Started here, before Qt uses it,
// with what it prints caught: what it said reaches standard error as one
// line.
#include <functional>
#include <string>

namespace quoravel {

// Starts fontconfig; `say` gets its messages as one line, or nothing when
// it said nothing. Call before any thread writes to standard error.
void StartFontconfig(const std::function<void(const std::string& line)>& say);

// What fontconfig printed, as one line: its first line, and how many more
// there were, the same or not; "" for nothing.
std::string FontconfigLine(const std::string& printed);

}  // namespace quoravel
