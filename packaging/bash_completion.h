#pragma once
// The bash completion of quoravel-cli, made from its command tables:
// commands, each command's options, and the values of options that take a
// known set (the spellings, the calendars, the correlation names) or a file.
#include <span>
#include <string>

#include "cli/commands.h"

namespace quoravel::packaging {

std::string CliBashCompletion(std::span<const cli::CommandDescription* const> commands);

}  // namespace quoravel::packaging
