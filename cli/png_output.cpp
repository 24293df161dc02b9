#include "cli/png_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "calendar/typed_text.h"
#include "cli/commands.h"

namespace quoravel::cli {

namespace {

QByteArray EncodePng(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw CliError("the picture could not be encoded as PNG");
  return bytes;
}

[[noreturn]] void Fail(const std::string& target, int error) {
  throw CliError("cannot write " + Quoted(target) + ": " + std::strerror(error));
}

// Writes all bytes to fd; false with errno set on failure.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A device or a pipe (/dev/stdout, a FIFO) cannot be replaced by a file:
// the bytes go straight into it.
void WriteIntoSpecialFile(const std::string& target, std::string_view bytes) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) Fail(target, errno);
  if (!WriteAll(fd, bytes)) {
    const int error = errno;
    ::close(fd);
    Fail(target, error);
  }
  if (::close(fd) != 0) Fail(target, errno);
}

void WriteFileWhole(const std::string& target, std::string_view bytes) {
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) Fail(target, EISDIR);
  if (exists && !S_ISREG(existing.st_mode)) return WriteIntoSpecialFile(target, bytes);

  std::string temporary = FolderOf(target) + "/.quoravel-cli-XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) Fail(target, errno);
  // A replaced file keeps its permissions; a new one gets those the umask allows.
  mode_t mode = existing.st_mode & 07777;
  if (!exists) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  const bool written = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  const int error = errno;
  if (::close(fd) != 0 || !written) {
    const int closeError = written ? errno : error;
    ::unlink(temporary.c_str());
    Fail(target, closeError);
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const int renameError = errno;
    ::unlink(temporary.c_str());
    Fail(target, renameError);
  }
}

}  // namespace

void WritePng(const QImage& image, const std::string& target, Output& out) {
  const QByteArray png = EncodePng(image);
  const std::string_view bytes(png.constData(), static_cast<std::size_t>(png.size()));
  if (target == kPngToStandardOutput) {
    out.Put(bytes);
  } else {
    WriteFileWhole(target, bytes);
  }
}

}  // namespace quoravel::cli
