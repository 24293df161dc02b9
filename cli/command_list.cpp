/*
 * Lists every command's table in the order help shows them; the array is static, so the returned
 * span stays valid for the whole run.
 */
#include "cli/command_list.h"

#include <array>

namespace quoravel::cli {

std::span<const CommandDescription* const> Commands() {
  static constexpr std::array<const CommandDescription*, 13> kCommands = {
      &kDateCommand,     &kDescribeCommand, &kLunarCommand, &kTableCommand,
      &kLongCountCommand, &kNextCommand,    &kPreviousCommand, &kMatchCommand,
      &kAddCommand,      &kDistanceCommand, &kRenderCommand, &kWorksheetCommand, &kGlyphsCommand};
  return kCommands;
}

}  // namespace quoravel::cli
