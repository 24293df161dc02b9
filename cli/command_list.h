#pragma once
// Every command of quoravel-cli, in the order its help lists them.
#include <span>

#include "cli/commands.h"

namespace quoravel::cli {

std::span<const CommandDescription* const> Commands();

}  // namespace quoravel::cli
