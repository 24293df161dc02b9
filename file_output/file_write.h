#pragma once
// Writing bytes to a file a person named: the one way the programs write a
// file (a PNG, a PDF, the window's settings, any output a command saves).
//
// The name is opened once for writing, without waiting, the kernel following
// any links with its own protections (a link another user planted in a
// sticky folder is refused as a shell's `>` is), and what was opened decides:
// - a terminal is refused;
// - a file this process already has open for writing (/dev/stdout,
//   /proc/self/fd/N, a link to one, judged by device and inode) is written
//   into that descriptor, at its position and in its mode;
// - a device, a pipe or any other file that is not a regular file is written
//   into directly, never replaced (or, under regularFilesOnly, refused before
//   it is opened); a pipe no program reads from is refused at once, and one
//   that takes nothing for the stall limit ends the write, so nothing waits
//   forever;
// - a file with no write permission for anyone is refused, root or not; a
//   writable one is replaced whole from a temporary file in its real folder,
//   keeping its owner, mode, ACLs and extended attributes, so a failed or
//   interrupted write leaves the old file untouched and nothing behind;
// - where replacing cannot keep the file as it was (the folder is not
//   writable, the owner or an attribute cannot be kept, other hard links
//   share the file) it is written in place, its room claimed before the first
//   byte changes; another process's descriptor named through /proc is never
//   written in place;
// - a new file is made whole in the same way and linked in place only when
//   complete, never taking the place of a file made meanwhile; its mode is
//   what the folder's default ACL or else the umask gives, as for a shell's
//   `>`.
// The temporary file has no name where the file system allows (O_TMPFILE):
// then even SIGKILL leaves nothing. Elsewhere it is named ".quoravel-…" and
// on record for removal at an ending signal (ending_signals.h).
//
// SIGPIPE and SIGXFSZ that a write raises become the errors EPIPE and EFBIG
// for the writing thread alone; the program's signal actions stay as they are.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quoravel {

// Why a file was not written, for a reader to word in its own language.
enum class FileWriteProblem {
  System,          // the system refused a call: systemError() is its errno
  Stalled,         // nothing read the data for the stall limit
  ReadOnly,        // the file has no write permission for anyone
  OthersOpenFile,  // another program's open file, named through /proc
  PipeNoReader,    // no program reads from the pipe
  Socket,          // the name is a socket
  Terminal,        // the name leads to a terminal
  Pipe,            // a pipe, where only a regular file is taken
  Device,          // a device, where only a regular file is taken
  Cancelled,       // the writer was asked to stop
};

// what() is the program's own English: "cannot write 'NAME': <reason>".
class FileWriteError : public std::runtime_error {
 public:
  FileWriteError(const std::string& message, FileWriteProblem problem, int systemError = 0)
      : std::runtime_error(message), problem_(problem), systemError_(systemError) {}

  FileWriteProblem problem() const { return problem_; }
  int systemError() const { return systemError_; }

 private:
  FileWriteProblem problem_;
  int systemError_;
};

// How one write goes.
struct FileWriteRules {
  // Only a regular file (new or existing) is written; a pipe, device or
  // socket is refused before it is opened.
  bool regularFilesOnly = false;
  // How long a pipe or device may take nothing before the write ends.
  std::chrono::milliseconds stallLimit{10000};
  // Told how far the write is, from the writing thread, now and then.
  std::function<void(std::size_t written, std::size_t total)> progress;
  // Set from any thread, ends the write before the file changes, where it
  // has not begun to write in place.
  const std::atomic<bool>* cancelled = nullptr;
};

// Writes `bytes` to the file named `path` by the rules above.
// Throws FileWriteError.
void WriteFile(const std::string& path, std::string_view bytes, const FileWriteRules& rules = {});

// Whether `path` names the very file that descriptor `fd` has open.
bool NamesOpenFile(const std::string& path, int fd);

}  // namespace quoravel
