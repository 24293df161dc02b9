#include "cli/notes.h"

#include <cstdio>
#include <set>

namespace quoravel::cli {

namespace {

struct NoteState {
  std::string prefix = "quoravel-cli: note: ";
  bool quiet = false;
  std::set<std::string, std::less<>> topicsNoted;
};

NoteState& State() {
  static NoteState state;
  return state;
}

}  // namespace

void SetNoteCommand(const std::string& commandName) {
  State().prefix = "quoravel-cli " + commandName + ": note: ";
}

void SilenceNotes() { State().quiet = true; }

void Note(const std::string& text) {
  if (State().quiet) return;
  std::fprintf(stderr, "%s%s\n", State().prefix.c_str(), text.c_str());
}

void NoteOnce(std::string_view topic, const std::string& text) {
  if (!State().topicsNoted.emplace(topic).second) return;
  Note(text);
}

}  // namespace quoravel::cli
