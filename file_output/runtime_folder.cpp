/*
 * Makes one private folder per run under TMPDIR or /tmp, and first clears the folders that killed
 * runs left behind. A run's folder is put on record before mkdir. It is then locked with flock
 * through a descriptor kept in lock_, and marked by creating .run inside it. Cleanup removes only
 * folders that match the name pattern, belong to this user, have mode 0700 and whose lock it can
 * take. A folder without the mark is removed only once it is a minute old.
 */
#include "file_output/runtime_folder.h"

#include "file_output/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace quoravel {
namespace {

// The file a run puts in its folder once it holds the folder's lock.
constexpr char kMark[] = ".run";
constexpr int kRandomLetters = 6;  // mkdtemp's XXXXXX
constexpr time_t kUnmarkedAgeSeconds = 60;

// The name must be the prefix, a dash and exactly six letters or digits: with prefix "qv",
// "qv-a1B2c3" matches, while "qv-a1B2c" and "qv-a1B2c_" do not.
bool NamedLikeARunFolder(const std::string& name, const std::string& prefix) {
  if (name.size() != prefix.size() + 1 + kRandomLetters || name.compare(0, prefix.size(), prefix) != 0 ||
      name[prefix.size()] != '-') {
    return false;
  }
  for (std::size_t i = prefix.size() + 1; i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// Errors are ignored, so a folder that was removed only in part is left as it is.
void RemoveTree(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace

RuntimeFolderError::RuntimeFolderError(const std::string& folder, int systemError)
    : std::runtime_error("cannot make a private runtime folder in " + folder + ": " + std::strerror(systemError)),
      folder_(folder),
      systemError_(systemError) {}

int RemoveFoldersOfKilledRuns(const std::string& base, const std::string& prefix) {
  const Descriptor folder(::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() < 0) return 0;
  // The listing gets a duplicate, so that closedir and the Descriptor each close their own copy
  // while openat keeps using the original.
  DIR* listing = ::fdopendir(::dup(folder.get()));
  if (listing == nullptr) return 0;
  int removed = 0;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    if (!NamedLikeARunFolder(name, prefix)) continue;
    // O_NOFOLLOW skips a link that only looks like a run folder.
    const Descriptor run(::openat(folder.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat about {};
    if (run.get() < 0 || ::fstat(run.get(), &about) != 0 || about.st_uid != ::geteuid() ||
        (about.st_mode & 0777) != 0700) {
      continue;
    }
    // A live run holds its lock; held by us now, no other run takes it either.
    if (::flock(run.get(), LOCK_EX | LOCK_NB) != 0) continue;
    const bool marked = ::faccessat(run.get(), kMark, F_OK, AT_SYMLINK_NOFOLLOW) == 0;
    // A folder without the mark that is younger than 60 seconds may belong to a run between mkdir
    // and marking: one changed 30 seconds ago is left alone.
    if (!marked && std::time(nullptr) - about.st_mtime < kUnmarkedAgeSeconds) continue;
    RemoveTree(base + "/" + name);
    ++removed;
  }
  ::closedir(listing);
  return removed;
}

RuntimeFolder::RuntimeFolder(const std::string& prefix) {
  int error = 0;
  std::string tried;
  // TMPDIR is tried first, then /tmp; an unset or empty TMPDIR is skipped.
  for (const char* base : {static_cast<const char*>(std::getenv("TMPDIR")), "/tmp"}) {
    if (base == nullptr || *base == '\0') continue;
    RemoveFoldersOfKilledRuns(base, prefix);
    int made = -1;
    // Up to eight random names are tried per base; only EEXIST tries another name, and any other
    // error moves on to the next base.
    for (int attempt = 0; attempt < 8 && made != 0; ++attempt) {
      path_ = std::string(base) + "/" + prefix + "-" + RandomLetters(kRandomLetters);
      // On record from before it exists.
      folderRecord_.emplace(path_, RemovedOnEndingSignal::Kind::Folder);
      made = ::mkdir(path_.c_str(), 0700);
      error = errno;
      // Taken off the record when mkdir fails, so a folder that already existed is never removed
      // by a signal.
      if (made != 0) folderRecord_.reset();
      if (made != 0 && error != EEXIST) break;
    }
    if (made != 0) {
      tried = base;
      continue;
    }
    lock_.emplace(::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const std::string mark = path_ + "/" + kMark;
    // The mark is put on record before it can exist, as the folder was.
    markRecord_.emplace(mark, RemovedOnEndingSignal::Kind::File);
    // The mark is made only while the lock is held; if locking fails, the folder is still used,
    // just without a mark.
    if (lock_->get() >= 0 && ::flock(lock_->get(), LOCK_EX) == 0) {
      const Descriptor made(::openat(lock_->get(), kMark, O_CREAT | O_WRONLY | O_CLOEXEC, 0600));
    }
    return;
  }
  // Names the last base that failed, with the errno of its last mkdir.
  throw RuntimeFolderError(tried.empty() ? "/tmp" : tried, error);
}

// The members are destroyed after this body: the lock is released and the records dropped only
// once the tree is gone.
RuntimeFolder::~RuntimeFolder() {
  // Removed while the lock and the record still hold.
  RemoveTree(path_);
}

}  // namespace quoravel
