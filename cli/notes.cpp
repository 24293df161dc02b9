#include "cli/notes.h"

#include <cstdio>

namespace quoravel::cli {

namespace {

std::string& Prefix() {
  static std::string prefix = "quoravel-cli: note: ";
  return prefix;
}

}  // namespace

void SetNoteCommand(const std::string& commandName) {
  Prefix() = "quoravel-cli " + commandName + ": note: ";
}

void Note(const std::string& text) {
  std::fprintf(stderr, "%s%s\n", Prefix().c_str(), text.c_str());
}

}  // namespace quoravel::cli
