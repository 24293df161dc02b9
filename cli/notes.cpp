/*
 * Keeps one process-wide NoteState, made on first use by State(), that holds the two message
 * prefixes, the quiet flag and the topics already noted. Until SetNoteCommand runs, notes and
 * complaints carry only the bare program name.
 */
#include "cli/notes.h"

#include <cstdio>
#include <set>

#include "messages/echoed_text.h"

namespace quoravel::cli {

namespace {

struct NoteState {
  std::string command = "quoravel-cli: ";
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
  State().command = "quoravel-cli " + commandName + ": ";
  State().prefix = State().command + "note: ";
}

void SilenceNotes() { State().quiet = true; }

void Note(const std::string& text) {
  if (State().quiet) return;
  std::fprintf(stderr, "%s\n", MessageLine(State().prefix + text).c_str());
}

void Complain(const std::string& text) {
  std::fprintf(stderr, "%s\n", MessageLine(State().command + text).c_str());
}

void NoteOnce(std::string_view topic, const std::string& text) {
  // The topic is recorded even when notes are quiet, so its first call uses up that topic either
  // way.
  if (!State().topicsNoted.emplace(topic).second) return;
  Note(text);
}

}  // namespace quoravel::cli
