#pragma once
// Files and folders this program makes for a moment under a name (a named
// temporary file beside a target where the file system has no unnamed ones,
// a private runtime folder) and must not leave behind. Whoever makes one
// removes it on every normal way out; while it is on record here, a program
// that asked for it (ending_signals.h) removes it when a signal ends the
// program. The record is read by a signal handler, so it is a fixed table
// that needs no allocation and no lock.
#include <string>

namespace quoravel {

// Puts `path` on record for as long as this object lives, from before it is
// made: a signal between putting it on record and making it finds nothing
// to remove, one after finds it. A folder is removed with rmdir, so only
// when empty. Throws std::length_error when the record is full or the path
// too long.
class RemovedOnEndingSignal {
 public:
  enum class Kind { File, Folder };
  RemovedOnEndingSignal(const std::string& path, Kind kind);
  ~RemovedOnEndingSignal();
  RemovedOnEndingSignal(const RemovedOnEndingSignal&) = delete;
  RemovedOnEndingSignal& operator=(const RemovedOnEndingSignal&) = delete;

 private:
  int slot_;
};

// Removes everything on record. Safe to call from a signal handler.
void RemoveRecordedLeftovers();

}  // namespace quoravel
