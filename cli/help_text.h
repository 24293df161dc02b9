#pragma once
// The --help texts, made from the command tables.
#include <span>
#include <string>

#include "cli/commands.h"

namespace quoravel::cli {

std::string ProgramHelp(std::span<const CommandDescription* const> commands);
std::string CommandHelp(const CommandDescription& command);

}  // namespace quoravel::cli
