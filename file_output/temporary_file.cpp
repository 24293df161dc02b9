#include "file_output/temporary_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace quoravel {
namespace {

constexpr char kNamePrefix[] = "/.quoravel-";

bool HasDefaultAcl(const std::string& folder) {
  return ::getxattr(folder.c_str(), "system.posix_acl_default", nullptr, 0) > 0;
}

// Kernels before 6.1 skip the umask for an O_TMPFILE file on a file system
// without ACLs; where no default ACL speaks, the umask is applied here.
void ApplyUmaskUnlessDefaultAcl(int fd, const std::string& folder) {
  struct stat made {};
  if (::fstat(fd, &made) != 0 || HasDefaultAcl(folder)) return;
  const mode_t mask = CurrentUmask();
  if (made.st_mode & mask & 0777) ::fchmod(fd, made.st_mode & 07777 & ~mask);
}

}  // namespace

std::string RandomLetters(std::size_t count) {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string random(count, '\0');
  std::size_t got = 0;
  while (got < count) {
    const ssize_t n = ::getrandom(random.data() + got, count - got, 0);
    if (n < 0 && errno != EINTR) break;
    if (n > 0) got += static_cast<std::size_t>(n);
  }
  for (char& c : random) c = kLetters[static_cast<unsigned char>(c) % (sizeof kLetters - 1)];
  return random;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

mode_t CurrentUmask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    unsigned mask = 0;
    if (std::sscanf(line.c_str(), "Umask: %o", &mask) == 1) return static_cast<mode_t>(mask & 0777);
  }
  return 022;
}

TemporaryFile::TemporaryFile(const std::string& folder, mode_t mode) {
  int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
  if (fd >= 0) {
    if (mode & 0077) ApplyUmaskUnlessDefaultAcl(fd, folder);
    fd_.emplace(fd);
    return;
  }
  // No unnamed files here (EOPNOTSUPP) or on this kernel (EISDIR, EINVAL):
  // a named one, on record before it exists.
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
    error_ = errno;
    fd_.emplace(-1);
    return;
  }
  for (int attempt = 0; attempt < 8; ++attempt) {
    path_ = folder + kNamePrefix + RandomLetters(12);
    record_.emplace(path_, RemovedOnEndingSignal::Kind::File);
    fd = ::open(path_.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) break;
    record_.reset();
  }
  error_ = fd < 0 ? errno : 0;
  if (fd < 0) record_.reset();
  fd_.emplace(fd);
}

TemporaryFile::~TemporaryFile() {
  fd_.reset();
  // Removed while still on record, so no signal can come between.
  if (record_ && !committed_) ::unlink(path_.c_str());
}

int TemporaryFile::Write(std::string_view bytes, const FileWriteRules& rules) {
  if (const int error = WriteAll(fd(), bytes, rules)) return error;
  if (Cancelled(rules)) return kCancelled;
  return ::fsync(fd()) == 0 ? 0 : errno;
}

// Links the unnamed file as `name`; EEXIST where a file has that name.
int TemporaryFile::LinkAs(const std::string& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd());
  if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
  // Without /proc, linking the descriptor itself needs CAP_DAC_READ_SEARCH.
  if (errno != ENOENT || ::access("/proc/self/fd", F_OK) == 0) return errno;
  return ::linkat(fd(), "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
}

// An unnamed file cannot be renamed onto a file: it is linked under a name
// of its own on record, for the moment the rename takes.
int TemporaryFile::ReplaceWithLinked(const std::string& target) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    const std::string beside = FolderOf(target) + kNamePrefix + RandomLetters(12);
    const RemovedOnEndingSignal record(beside, RemovedOnEndingSignal::Kind::File);
    const int error = LinkAs(beside);
    if (error == EEXIST) continue;
    if (error != 0) return error;
    if (::rename(beside.c_str(), target.c_str()) != 0) {
      const int failed = errno;
      ::unlink(beside.c_str());
      return failed;
    }
    return 0;
  }
  return EEXIST;
}

int TemporaryFile::CommitAs(const std::string& target, bool keepExisting) {
  if (!record_) {
    const int error = keepExisting ? LinkAs(target) : ReplaceWithLinked(target);
    const int closed = fd_->Close();
    if (error != 0) return error;
    committed_ = true;
    return closed;
  }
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

}  // namespace quoravel
