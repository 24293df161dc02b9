#pragma once
// The manual pages of both programs in man(7) markup, made from the same
// texts as their --help, so the two never disagree.
#include <span>
#include <string>

#include "cli/commands.h"

namespace quoravel::packaging {

// `version` as in --version, `date` as YYYY-MM-DD.
std::string CliManualPage(std::span<const cli::CommandDescription* const> commands,
                          const std::string& version, const std::string& date);
std::string WindowManualPage(const std::string& version, const std::string& date);

// Text as man(7) takes it: backslashes and hyphens escaped, no line taken
// for a request.
std::string RoffText(const std::string& text);

}  // namespace quoravel::packaging
