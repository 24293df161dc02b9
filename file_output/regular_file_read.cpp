/*
 * Reads a small file whole, but only when it is a regular file no larger than `limit`. Its type is
 * checked twice, by name before opening and by descriptor after, since the name can lead elsewhere
 * between the two. Every refusal is returned in the RegularFileRead rather than thrown.
 */
#include "file_output/regular_file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "file_output/write_loop.h"

namespace quoravel {
namespace {

// Anything else that is not a regular file, such as a character or block device, is reported as a
// device.
const char* KindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "pipe";
  if (S_ISSOCK(mode)) return "socket";
  if (S_ISDIR(mode)) return "folder";
  return "device";
}

}  // namespace

RegularFileRead ReadRegularFile(const std::string& path, std::size_t limit) {
  RegularFileRead read;
  // Judged before it is opened, too: opening a device can move it.
  struct stat named {};
  if (::stat(path.c_str(), &named) == 0 && !S_ISREG(named.st_mode)) {
    read.outcome = RegularFileRead::Outcome::NotAFile;
    read.kind = KindOf(named.st_mode);
    return read;
  }
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) {
    read.systemError = errno;
    // ENOENT leaves the outcome at its default Missing; a link to nothing ends here too, because
    // stat failed on it above.
    if (errno == ENOENT) return read;
    read.outcome = RegularFileRead::Outcome::Unreadable;
    return read;
  }
  struct stat opened {};
  if (::fstat(file.get(), &opened) != 0) {
    read.outcome = RegularFileRead::Outcome::Unreadable;
    read.systemError = errno;
    return read;
  }
  if (!S_ISREG(opened.st_mode)) {
    read.outcome = RegularFileRead::Outcome::NotAFile;
    read.kind = KindOf(opened.st_mode);
    return read;
  }
  // A file already known to be too large is refused without reading a byte.
  if (static_cast<std::size_t>(opened.st_size) > limit) {
    read.outcome = RegularFileRead::Outcome::TooLarge;
    return read;
  }
  // Read to its end, which may have moved since fstat; one byte more than
  // the limit tells a file that grew past it.
  std::string bytes(limit + 1, '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(file.get(), bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      read.outcome = RegularFileRead::Outcome::Unreadable;
      read.systemError = errno;
      return read;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  // Only a file that grew past the limit fills the extra byte: with a limit of 100, the buffer
  // holds 101, and reading all 101 means TooLarge.
  if (got > limit) {
    read.outcome = RegularFileRead::Outcome::TooLarge;
    return read;
  }
  bytes.resize(got);
  read.bytes = std::move(bytes);
  read.outcome = RegularFileRead::Outcome::Read;
  return read;
}

}  // namespace quoravel
