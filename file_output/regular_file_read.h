#pragma once
// Reading a small file a program keeps (its settings) without trusting what
// the name leads to: opened without waiting (a pipe with no writer would
// hold an ordinary open forever), links followed by the kernel's rules, only
// a regular file read, and only up to a size.
#include <cstddef>
#include <string>

namespace quoravel {

struct RegularFileRead {
  enum class Outcome {
    Read,        // `bytes` holds the whole file
    Missing,     // nothing of that name (a link to nothing included)
    NotAFile,    // a pipe, device, socket or folder: `kind` says which
    TooLarge,    // larger than the limit
    Unreadable,  // the system refused: `systemError` is its errno
  };
  Outcome outcome = Outcome::Missing;
  std::string bytes;
  const char* kind = "";  // "pipe", "device", "socket" or "folder"
  int systemError = 0;
};

RegularFileRead ReadRegularFile(const std::string& path, std::size_t limit);

}  // namespace quoravel
