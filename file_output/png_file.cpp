#include "file_output/png_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/types.h>
#include <unistd.h>

#include <QBuffer>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "file_output/extended_attributes.h"
#include "file_output/leftovers.h"
#include "messages/typed_text.h"

namespace quoravel {
namespace {

// The one way the target is opened: the kernel follows links with its
// protections, a pipe without a reader fails at once instead of waiting for
// one, and a terminal never becomes the controlling one.
constexpr int kOpenFlags = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// A reader that takes nothing for this long ends the write.
constexpr int kStallMilliseconds = 10000;
constexpr int kStalled = -1;  // WriteAll's result when that happens

[[noreturn]] void Fail(const std::string& name, PngWriteProblem problem, const std::string& reason,
                       int systemError = 0) {
  throw PngWriteError("cannot write " + Quoted(name) + ": " + reason, problem, systemError);
}

[[noreturn]] void FailWith(const std::string& name, int error) {
  if (error == kStalled) Fail(name, PngWriteProblem::Stalled, "nothing read the data for 10 seconds");
  Fail(name, PngWriteProblem::System, std::strerror(error), error);
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes it now; errno of a failed close, else 0.
  int Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// Writes all bytes at the descriptor's position; 0, an errno value or kStalled.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) return errno;
      pollfd room{fd, POLLOUT, 0};
      const int ready = ::poll(&room, 1, kStallMilliseconds);
      if (ready == 0) return kStalled;
      if (ready < 0 && errno != EINTR) return errno;
      continue;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// --- the temporary file -------------------------------------------------------

// A temporary file in `folder`, removed unless it becomes the target, also
// when a signal ends the program while it exists.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& folder) : path_(folder + "/.quoravel-XXXXXX") {
    const EndingSignalsHeld held;
    const int fd = ::mkostemp(path_.data(), O_CLOEXEC);
    error_ = fd < 0 ? errno : 0;
    fd_.emplace(fd);
    if (fd >= 0) record_.emplace(path_, RemovedOnEndingSignal::Kind::File);
  }
  // Removed while still on record, so no signal can come between.
  ~TemporaryFile() {
    fd_.reset();
    if (error_ == 0 && !committed_) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int fd() const { return fd_->get(); }
  // errno of a failed creation, else 0.
  int error() const { return error_; }

  // Writes the bytes and makes the file durable; 0 or the reason it failed.
  int Write(std::string_view bytes) {
    if (const int error = WriteAll(fd(), bytes)) return error;
    return ::fsync(fd()) == 0 ? 0 : errno;
  }

  // Closes the file and gives it the name `target`, replacing what is there
  // or, with `keepExisting`, only where nothing is; 0 or errno.
  int CommitAs(const std::string& target, bool keepExisting) {
    if (const int error = fd_->Close()) return error;
    if (!keepExisting) {
      if (::rename(path_.c_str(), target.c_str()) != 0) return errno;
    } else if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0) {
      // File systems without that rename: a hard link cannot replace either.
      if (errno != EINVAL && errno != ENOSYS) return errno;
      if (::link(path_.c_str(), target.c_str()) != 0) return errno;
      ::unlink(path_.c_str());
    }
    committed_ = true;
    return 0;
  }

 private:
  std::string path_;
  std::optional<Descriptor> fd_;
  std::optional<RemovedOnEndingSignal> record_;
  int error_ = 0;
  bool committed_ = false;
};

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Makes a new file whole; false when a file of that name appeared meanwhile.
bool WriteNewFile(const std::string& name, std::string_view bytes) {
  TemporaryFile temporary(FolderOf(name));
  if (temporary.fd() < 0) FailWith(name, temporary.error());
  if (::fchmod(temporary.fd(), NewFileMode()) != 0) FailWith(name, errno);
  if (const int error = temporary.Write(bytes)) FailWith(name, error);
  const int error = temporary.CommitAs(name, true);
  if (error == EEXIST) return false;
  if (error != 0) FailWith(name, error);
  return true;
}

// --- regular files ----------------------------------------------------------------

// The temporary file takes the replaced file's owner, group, attributes and
// mode; false when one of them cannot be kept.
bool TakeWhatTheFileCarries(int fd, int old, const struct stat& oldStat) {
  struct stat made {};
  if (::fstat(fd, &made) != 0) return false;
  if ((made.st_uid != oldStat.st_uid || made.st_gid != oldStat.st_gid) &&
      ::fchown(fd, oldStat.st_uid, oldStat.st_gid) != 0) {
    return false;
  }
  if (!CopyExtendedAttributes(old, fd)) return false;
  return ::fchmod(fd, oldStat.st_mode & 07777) == 0;
}

// The path the open file has in its folder now, or "" when it has none that
// still leads to it.
std::string RealPathOf(int fd, const struct stat& file) {
  std::string path(PATH_MAX, '\0');
  const ssize_t length =
      ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path.data(), path.size());
  if (length <= 0 || path[0] != '/') return "";
  path.resize(static_cast<std::size_t>(length));
  struct stat named {};
  if (::lstat(path.c_str(), &named) != 0 || !SameFile(named, file)) return "";
  return path;
}

// Replaces the file whole; false where that would lose something, so it must
// be written in place.
bool ReplaceWhole(const std::string& name, int fd, const struct stat& file, std::string_view bytes) {
  if (file.st_nlink != 1) return false;  // replacing would part it from its other names
  const std::string real = RealPathOf(fd, file);
  if (real.empty()) return false;
  TemporaryFile temporary(FolderOf(real));
  if (temporary.fd() < 0) {
    const int error = temporary.error();
    if (error == EACCES || error == EPERM || error == EROFS) return false;
    FailWith(name, error);
  }
  if (!TakeWhatTheFileCarries(temporary.fd(), fd, file)) return false;
  if (const int error = temporary.Write(bytes)) FailWith(name, error);
  if (const int error = temporary.CommitAs(real, false)) FailWith(name, error);
  return true;
}

// Overwrites the open regular file from its start. Its room is claimed first,
// so a full disk fails before the first byte of the old file changes.
void WriteInPlace(const std::string& name, int fd, std::string_view bytes) {
  const auto size = static_cast<off_t>(bytes.size());
  int error = ::posix_fallocate(fd, 0, size);
  if (error == EOPNOTSUPP || error == EINVAL) error = 0;  // no such claim on this file system
  if (error == 0 && ::lseek(fd, 0, SEEK_SET) != 0) error = errno;
  if (error == 0) error = WriteAll(fd, bytes);
  if (error == 0 && ::ftruncate(fd, size) != 0) error = errno;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (error != 0) FailWith(name, error);
}

bool InProcessFileSystem(const std::string& folder) {
  struct statfs about {};
  return ::statfs(folder.c_str(), &about) == 0 && about.f_type == PROC_SUPER_MAGIC;
}

void WriteRegularFile(const std::string& name, int fd, const struct stat& file,
                      std::string_view bytes) {
  // Judged by the file: no write permission for anyone refuses it, root too,
  // even where the folder would allow replacing it.
  if ((file.st_mode & 0222) == 0) Fail(name, PngWriteProblem::ReadOnly, "the file is read-only");
  if (ReplaceWhole(name, fd, file, bytes)) return;
  // Another process's descriptor: its file is never cut under it.
  if (InProcessFileSystem(FolderOf(name))) Fail(name, PngWriteProblem::OthersOpenFile, "it is another program's open file");
  WriteInPlace(name, fd, bytes);
}

// --- descriptors of this process ------------------------------------------------

// One of this process's descriptors, other than `opened`, that has `file`
// open for writing; -1 when there is none.
int OwnDescriptorOf(const struct stat& file, int opened) {
  const auto matches = [&](int fd) {
    struct stat open {};
    if (fd == opened || ::fstat(fd, &open) != 0 || !SameFile(open, file)) return false;
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && (flags & O_ACCMODE) != O_RDONLY;
  };
  if (DIR* folder = ::opendir("/proc/self/fd")) {
    int found = -1;
    while (const dirent* entry = ::readdir(folder)) {
      const int fd = std::atoi(entry->d_name);
      if (entry->d_name[0] == '.' || fd == ::dirfd(folder)) continue;
      if ((found < 0 || fd < found) && matches(fd)) found = fd;
    }
    ::closedir(folder);
    return found;
  }
  for (int fd = 0; fd < 1024; ++fd) {
    if (matches(fd)) return fd;
  }
  return -1;
}

// What the kernel opened for writing: written into, replaced, or refused.
void WriteOpened(const std::string& name, Descriptor& opened, std::string_view bytes) {
  struct stat file {};
  if (::fstat(opened.get(), &file) != 0) FailWith(name, errno);
  if (::isatty(opened.get())) {
    throw PngTargetIsTerminal("cannot write " + Quoted(name) + ": it is a terminal");
  }
  if (const int own = OwnDescriptorOf(file, opened.get()); own >= 0) {
    if (const int error = WriteAll(own, bytes)) FailWith(name, error);
    return;
  }
  if (S_ISREG(file.st_mode)) return WriteRegularFile(name, opened.get(), file, bytes);
  if (const int error = WriteAll(opened.get(), bytes)) FailWith(name, error);
  if (const int error = opened.Close()) FailWith(name, error);
}

// The kernel could not open the name for writing (ENXIO): a pipe with no
// reader, a socket, or a device that is not there; one of this process's
// own descriptors is written all the same.
void WriteUnopenable(const std::string& name, std::string_view bytes) {
  struct stat file {};
  if (::stat(name.c_str(), &file) == 0) {
    if (const int own = OwnDescriptorOf(file, -1); own >= 0) {
      if (const int error = WriteAll(own, bytes)) FailWith(name, error);
      return;
    }
    if (S_ISFIFO(file.st_mode)) Fail(name, PngWriteProblem::PipeNoReader, "no program reads from this pipe");
    if (S_ISSOCK(file.st_mode)) Fail(name, PngWriteProblem::Socket, "it is a socket");
  }
  FailWith(name, ENXIO);
}

[[noreturn]] void FailToOpen(const std::string& name, int error) {
  struct stat file {};
  if (error == EACCES && ::stat(name.c_str(), &file) == 0 && S_ISREG(file.st_mode) &&
      ::faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) != 0) {
    Fail(name, PngWriteProblem::ReadOnly, "the file is read-only");
  }
  FailWith(name, error);
}

}  // namespace

QByteArray EncodePng(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw PngWriteError("the picture could not be encoded as PNG", PngWriteProblem::NotEncoded);
  return bytes;
}

void WritePngFile(const QImage& image, const std::string& name) {
  const QByteArray png = EncodePng(image);
  const std::string_view bytes(png.constData(), static_cast<std::size_t>(png.size()));
  const WriteFailuresNotSignals quiet;

  // A new file is made beside the name; should one appear there meanwhile,
  // the name is opened again.
  for (int attempt = 0; attempt < 3; ++attempt) {
    Descriptor opened(::open(name.c_str(), kOpenFlags));
    if (opened.get() < 0) {
      const int error = errno;
      struct stat link {};
      if (error == ENOENT && ::lstat(name.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        // A link to a file that is not there yet: the kernel makes it, as
        // a shell's `>` does, with its link protections.
        Descriptor made(::open(name.c_str(), kOpenFlags | O_CREAT, 0666));
        if (made.get() < 0) FailToOpen(name, errno);
        return WriteOpened(name, made, bytes);
      }
      if (error == ENOENT) {
        if (WriteNewFile(name, bytes)) return;
        continue;
      }
      if (error == ENXIO) return WriteUnopenable(name, bytes);
      FailToOpen(name, error);
    }
    return WriteOpened(name, opened, bytes);
  }
  FailWith(name, EEXIST);
}

bool NamesOpenFile(const std::string& path, int fd) {
  struct stat named {}, open {};
  return ::stat(path.c_str(), &named) == 0 && ::fstat(fd, &open) == 0 && SameFile(named, open);
}

}  // namespace quoravel
