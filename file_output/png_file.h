#pragma once
// Writing a picture as a PNG file: the one way the programs write a PNG.
//
// The name is opened once for writing, the kernel following any links with
// its own protections (a link another user planted in a sticky folder is
// refused as a shell's `>` is), and what was opened decides:
// - a terminal is refused;
// - a file this process already has open for writing (/dev/stdout,
//   /proc/self/fd/N, a link to one, judged by device and inode) is written
//   into that descriptor, at its position and in its mode;
// - a device, a pipe or any other file that is not a regular file is written
//   into directly, never replaced; a pipe no program reads from is refused,
//   and one that takes nothing for a while ends the write, so nothing waits
//   forever;
// - a file with no write permission for anyone is refused, root or not; a
//   writable one is replaced whole from a temporary file in its real folder,
//   keeping its owner, mode, ACLs and extended attributes, so a failed or
//   interrupted write leaves the old file untouched and no temporary file
//   behind;
// - where replacing cannot keep the file as it was (the folder is not
//   writable, the owner or an attribute cannot be kept, other hard links
//   share the file) it is written in place, its room claimed before the first
//   byte changes; another process's descriptor named through /proc is never
//   written in place;
// - a new file is made whole in the same way, with the permissions the umask
//   allows, and never takes the place of a file made meanwhile.
#include <QByteArray>
#include <QImage>
#include <stdexcept>
#include <string>

namespace quoravel {

// Why a PNG was not written, for a reader to word in its own language.
enum class PngWriteProblem {
  System,         // the system refused a call: systemError() is its errno
  Stalled,        // nothing read the data for 10 seconds
  ReadOnly,       // the file has no write permission for anyone
  OthersOpenFile, // another program's open file, named through /proc
  PipeNoReader,   // no program reads from the pipe
  Socket,         // the name is a socket
  Terminal,       // the name leads to a terminal
  NotEncoded,     // the picture could not be encoded as PNG
};

// what() is the program's own English: "cannot write 'NAME': <reason>", or
// that the picture cannot be encoded.
class PngWriteError : public std::runtime_error {
 public:
  PngWriteError(const std::string& message, PngWriteProblem problem, int systemError = 0)
      : std::runtime_error(message), problem_(problem), systemError_(systemError) {}

  PngWriteProblem problem() const { return problem_; }
  int systemError() const { return systemError_; }

 private:
  PngWriteProblem problem_;
  int systemError_;
};

// The name leads to a terminal, which takes no PNG data.
class PngTargetIsTerminal : public PngWriteError {
 public:
  explicit PngTargetIsTerminal(const std::string& message)
      : PngWriteError(message, PngWriteProblem::Terminal) {}
};

// The PNG encoding of `image`. Throws PngWriteError when it cannot be made.
QByteArray EncodePng(const QImage& image);

// Writes `image` as PNG to the file named `path`, by the rules above.
// Throws PngWriteError.
void WritePngFile(const QImage& image, const std::string& path);

// Whether `path` names the very file that descriptor `fd` has open.
bool NamesOpenFile(const std::string& path, int fd);

}  // namespace quoravel
