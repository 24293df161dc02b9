#include "file_output/file_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "file_output/extended_attributes.h"
#include "file_output/temporary_file.h"
#include "file_output/write_loop.h"
#include "messages/typed_text.h"

namespace quoravel {
namespace {

// The one way the target is opened: the kernel follows links with its
// protections, a pipe without a reader fails at once instead of waiting for
// one, and a terminal never becomes the controlling one.
constexpr int kOpenFlags = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// The mode asked for a new file; the folder's default ACL or the umask has
// its say, as for a shell's `>`.
constexpr mode_t kNewFileMode = 0666;

// A file written by one name, with the rules of the write.
struct Target {
  const std::string& name;
  const FileWriteRules& rules;
};

[[noreturn]] void Fail(const Target& target, FileWriteProblem problem, const std::string& reason,
                       int systemError = 0) {
  throw FileWriteError("cannot write " + Quoted(target.name) + ": " + reason, problem, systemError);
}

[[noreturn]] void FailWith(const Target& target, int error) {
  if (error == kStalled) {
    // In whole seconds, rounded up: a limit under one is "1 second".
    const auto seconds = (target.rules.stallLimit.count() + 999) / 1000;
    Fail(target, FileWriteProblem::Stalled,
         "nothing read the data for " + std::to_string(seconds) + (seconds == 1 ? " second" : " seconds"));
  }
  if (error == kCancelled) Fail(target, FileWriteProblem::Cancelled, "the write was cancelled");
  Fail(target, FileWriteProblem::System, std::strerror(error), error);
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A file that is not regular, where only a regular file is taken.
[[noreturn]] void FailNotRegular(const Target& target, const struct stat& file) {
  if (S_ISFIFO(file.st_mode)) Fail(target, FileWriteProblem::Pipe, "it is a pipe, not a file");
  if (S_ISSOCK(file.st_mode)) Fail(target, FileWriteProblem::Socket, "it is a socket");
  if (S_ISDIR(file.st_mode)) FailWith(target, EISDIR);
  Fail(target, FileWriteProblem::Device, "it is a device, not a file");
}

// --- new files --------------------------------------------------------------

// Makes a new file whole; false when a file of that name appeared meanwhile.
bool WriteNewFile(const Target& target, std::string_view bytes) {
  TemporaryFile temporary(FolderOf(target.name), kNewFileMode);
  if (temporary.fd() < 0) FailWith(target, temporary.error());
  if (const int error = temporary.Write(bytes, target.rules)) FailWith(target, error);
  const int error = temporary.CommitAs(target.name, true);
  if (error == EEXIST) return false;
  if (error != 0) FailWith(target, error);
  return true;
}

// --- regular files ----------------------------------------------------------

// The temporary file takes the replaced file's owner, group, attributes and
// mode; false when one of them cannot be kept.
bool TakeWhatTheFileCarries(int fd, int old, const struct stat& oldStat) {
  struct stat made {};
  if (::fstat(fd, &made) != 0) return false;
  if ((made.st_uid != oldStat.st_uid || made.st_gid != oldStat.st_gid) &&
      ::fchown(fd, oldStat.st_uid, oldStat.st_gid) != 0) {
    return false;
  }
  if (!MirrorExtendedAttributes(old, fd)) return false;
  return ::fchmod(fd, oldStat.st_mode & 07777) == 0;
}

// The path the open file has in its folder now, or "" when it has none that
// still leads to it.
std::string RealPathOf(int fd, const struct stat& file) {
  std::string path(PATH_MAX, '\0');
  const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path.data(), path.size());
  if (length <= 0 || path[0] != '/') return "";
  path.resize(static_cast<std::size_t>(length));
  struct stat named {};
  if (::lstat(path.c_str(), &named) != 0 || !SameFile(named, file)) return "";
  return path;
}

// Replaces the file whole; false where that would lose something, so it must
// be written in place.
bool ReplaceWhole(const Target& target, int fd, const struct stat& file, std::string_view bytes) {
  if (file.st_nlink != 1) return false;  // replacing would part it from its other names
  const std::string real = RealPathOf(fd, file);
  if (real.empty()) return false;
  TemporaryFile temporary(FolderOf(real), 0600);
  if (temporary.fd() < 0) {
    const int error = temporary.error();
    if (error == EACCES || error == EPERM || error == EROFS) return false;
    FailWith(target, error);
  }
  if (!TakeWhatTheFileCarries(temporary.fd(), fd, file)) return false;
  if (const int error = temporary.Write(bytes, target.rules)) FailWith(target, error);
  if (const int error = temporary.CommitAs(real, false)) FailWith(target, error);
  return true;
}

// Overwrites the open regular file from its start. Its room is claimed first,
// so a full disk fails before the first byte of the old file changes; once
// begun, it is not cancelled.
void WriteInPlace(const Target& target, int fd, std::string_view bytes) {
  if (Cancelled(target.rules)) FailWith(target, kCancelled);
  const auto size = static_cast<off_t>(bytes.size());
  int error = ::posix_fallocate(fd, 0, size);
  if (error == EOPNOTSUPP || error == EINVAL) error = 0;  // no such claim on this file system
  if (error == 0 && ::lseek(fd, 0, SEEK_SET) != 0) error = errno;
  FileWriteRules whole = target.rules;
  whole.cancelled = nullptr;
  if (error == 0) error = WriteAll(fd, bytes, whole);
  if (error == 0 && ::ftruncate(fd, size) != 0) error = errno;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (error != 0) FailWith(target, error);
}

bool InProcessFileSystem(const std::string& folder) {
  struct statfs about {};
  return ::statfs(folder.c_str(), &about) == 0 && about.f_type == PROC_SUPER_MAGIC;
}

void WriteRegularFile(const Target& target, int fd, const struct stat& file, std::string_view bytes) {
  // Judged by the file: no write permission for anyone refuses it, root too,
  // even where the folder would allow replacing it.
  if ((file.st_mode & 0222) == 0) Fail(target, FileWriteProblem::ReadOnly, "the file is read-only");
  if (ReplaceWhole(target, fd, file, bytes)) return;
  // Another process's descriptor: its file is never cut under it.
  if (InProcessFileSystem(FolderOf(target.name))) {
    Fail(target, FileWriteProblem::OthersOpenFile, "it is another program's open file");
  }
  WriteInPlace(target, fd, bytes);
}

// --- descriptors of this process --------------------------------------------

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
void WriteOpened(const Target& target, Descriptor& opened, std::string_view bytes) {
  struct stat file {};
  if (::fstat(opened.get(), &file) != 0) FailWith(target, errno);
  if (::isatty(opened.get())) Fail(target, FileWriteProblem::Terminal, "it is a terminal");
  if (target.rules.regularFilesOnly && !S_ISREG(file.st_mode)) FailNotRegular(target, file);
  if (const int own = OwnDescriptorOf(file, opened.get()); own >= 0) {
    if (const int error = WriteAll(own, bytes, target.rules)) FailWith(target, error);
    return;
  }
  if (S_ISREG(file.st_mode)) return WriteRegularFile(target, opened.get(), file, bytes);
  if (const int error = WriteAll(opened.get(), bytes, target.rules)) FailWith(target, error);
  if (const int error = opened.Close()) FailWith(target, error);
}

// The kernel could not open the name for writing (ENXIO): a pipe with no
// reader, a socket, or a device that is not there; one of this process's
// own descriptors is written all the same.
void WriteUnopenable(const Target& target, std::string_view bytes) {
  struct stat file {};
  if (::stat(target.name.c_str(), &file) == 0) {
    if (const int own = OwnDescriptorOf(file, -1); own >= 0) {
      if (const int error = WriteAll(own, bytes, target.rules)) FailWith(target, error);
      return;
    }
    if (S_ISFIFO(file.st_mode)) Fail(target, FileWriteProblem::PipeNoReader, "no program reads from this pipe");
    if (S_ISSOCK(file.st_mode)) Fail(target, FileWriteProblem::Socket, "it is a socket");
  }
  FailWith(target, ENXIO);
}

// Read-only is what the file says of itself (no write permission for
// anyone); a file only its owner may write is a missing permission.
[[noreturn]] void FailToOpen(const Target& target, int error) {
  struct stat file {};
  if (error == EACCES && ::stat(target.name.c_str(), &file) == 0 && S_ISREG(file.st_mode) &&
      (file.st_mode & 0222) == 0) {
    Fail(target, FileWriteProblem::ReadOnly, "the file is read-only");
  }
  FailWith(target, error);
}

// A link to a file that is not there yet: the kernel makes the file, as a
// shell's `>` does, with its link protections. Should the write fail, the
// empty file made for it goes again.
void WriteThroughDanglingLink(const Target& target, std::string_view bytes) {
  Descriptor made(::open(target.name.c_str(), kOpenFlags | O_CREAT, kNewFileMode));
  if (made.get() < 0) FailToOpen(target, errno);
  struct stat empty {};
  ::fstat(made.get(), &empty);
  const std::string real = RealPathOf(made.get(), empty);
  try {
    WriteOpened(target, made, bytes);
  } catch (const FileWriteError&) {
    struct stat now {};
    if (!real.empty() && ::lstat(real.c_str(), &now) == 0 && SameFile(now, empty) && now.st_size == 0) {
      ::unlink(real.c_str());
    }
    throw;
  }
}

}  // namespace

void WriteFile(const std::string& name, std::string_view bytes, const FileWriteRules& rules) {
  const Target target{name, rules};
  const WriteSignalsAsErrors quiet;
  if (rules.regularFilesOnly) {
    struct stat file {};
    if (::stat(name.c_str(), &file) == 0 && !S_ISREG(file.st_mode)) FailNotRegular(target, file);
  }
  // A new file is made beside the name; should one appear there meanwhile,
  // the name is opened again.
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (Cancelled(rules)) FailWith(target, kCancelled);
    Descriptor opened(::open(name.c_str(), kOpenFlags));
    if (opened.get() < 0) {
      const int error = errno;
      struct stat link {};
      if (error == ENOENT && ::lstat(name.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        return WriteThroughDanglingLink(target, bytes);
      }
      if (error == ENOENT) {
        if (WriteNewFile(target, bytes)) return;
        continue;
      }
      if (error == ENXIO) {
        if (!rules.regularFilesOnly) return WriteUnopenable(target, bytes);
        struct stat file {};
        if (::stat(name.c_str(), &file) == 0 && !S_ISREG(file.st_mode)) FailNotRegular(target, file);
      }
      FailToOpen(target, error);
    }
    return WriteOpened(target, opened, bytes);
  }
  FailWith(target, EEXIST);
}

bool NamesOpenFile(const std::string& path, int fd) {
  struct stat named {}, open {};
  return ::stat(path.c_str(), &named) == 0 && ::fstat(fd, &open) == 0 && SameFile(named, open);
}

}  // namespace quoravel
