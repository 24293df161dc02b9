#include "cli/command_list.h"

#include <array>

namespace quoravel::cli {

std::span<const CommandDescription* const> Commands() {
  static constexpr std::array<const CommandDescription*, 8> kCommands = {
      &kDateCommand,     &kTableCommand, &kLongCountCommand, &kNextCommand,
      &kPreviousCommand, &kMatchCommand, &kRenderCommand,    &kGlyphsCommand};
  return kCommands;
}

}  // namespace quoravel::cli
