#pragma once
// Files and folders this program makes for a moment (a temporary file beside
// a target, a private runtime folder) and must not leave behind: whoever
// makes one removes it on every way out, and while it is on record here a
// signal that ends the program (INT, TERM, HUP, QUIT, PIPE, XFSZ) removes it
// first. Signals that are ignored or caught stay as they are.
#include <signal.h>

#include <string>

namespace quoravel {

// Holds the ending signals back for its life, so that none arrives between
// making a file and putting it on record.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld();
  ~EndingSignalsHeld();
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  sigset_t before_;
};

// Puts `path` on record for as long as this object lives; a folder is removed
// with rmdir, so only when empty. Removing it on a normal way out is the
// owner's job, done before this object goes. Throws std::length_error when
// the record is full or the path too long.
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

// Turns SIGPIPE and SIGXFSZ into the write errors EPIPE and EFBIG for its
// life, where they would end the program, so that a closed pipe or a file
// size limit is reported as a failed write.
class WriteFailuresNotSignals {
 public:
  WriteFailuresNotSignals();
  ~WriteFailuresNotSignals();
  WriteFailuresNotSignals(const WriteFailuresNotSignals&) = delete;
  WriteFailuresNotSignals& operator=(const WriteFailuresNotSignals&) = delete;

 private:
  struct sigaction pipe_ {};
  struct sigaction fileSize_ {};
};

}  // namespace quoravel
