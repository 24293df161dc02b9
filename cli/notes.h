#pragma once
// Remarks on standard error that do not stop a command, such as which era
// a Long Count was read in: one line each, "quoravel-cli date: note: ...".
#include <string>

namespace quoravel::cli {

// The command whose notes follow; set once its name is known.
void SetNoteCommand(const std::string& commandName);

void Note(const std::string& text);

}  // namespace quoravel::cli
