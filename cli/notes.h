#pragma once
// Remarks on standard error that do not stop a command, such as which era
// a Long Count was read in: one line each, "quoravel-cli date: note: ...".
// -q or --quiet silences them.
#include <string>
#include <string_view>

namespace quoravel::cli {

// The command whose notes follow; set once its name is known.
void SetNoteCommand(const std::string& commandName);

// No note is written after this.
void SilenceNotes();

void Note(const std::string& text);

// A problem that does not stop the command, such as one line of many that
// is no day: "quoravel-cli date: line 3: ...". -q does not silence it.
void Complain(const std::string& text);

// A note on a topic ("era") that a command gives once however many of its
// arguments call for it: the first is written, the others dropped.
void NoteOnce(std::string_view topic, const std::string& text);

}  // namespace quoravel::cli
