#pragma once
// The temporary file a write goes to before it takes the target's name.
// Unnamed where the file system allows (O_TMPFILE): nothing is seen in the
// folder until the file is whole and linked in place, and a process killed
// meanwhile leaves nothing. Elsewhere it is ".quoravel-" and twelve random
// letters and digits, on record (leftovers.h) from before it is made until
// it is gone.
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "file_output/file_write.h"
#include "file_output/leftovers.h"
#include "file_output/write_loop.h"

namespace quoravel {

class TemporaryFile {
 public:
  // A new file in `folder`, made with `mode` as open(2) takes it: the
  // folder's default ACL, else the umask, has its say as for any new file.
  TemporaryFile(const std::string& folder, mode_t mode);
  // An unnamed file is let go; a named one is removed unless committed.
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int fd() const { return fd_->get(); }
  // errno of a failed creation, else 0.
  int error() const { return error_; }
  // Whether it has a name in its folder while it is written.
  bool named() const { return record_.has_value(); }

  // Writes the bytes and makes them durable; 0, an errno value, kStalled
  // or kCancelled.
  int Write(std::string_view bytes, const FileWriteRules& rules);

  // Gives the file the name `target` in its folder, replacing what is there
  // or, with `keepExisting`, only where nothing is (EEXIST otherwise);
  // closes it. 0 or errno.
  int CommitAs(const std::string& target, bool keepExisting);

 private:
  int LinkAs(const std::string& name);
  int ReplaceWithLinked(const std::string& target);

  std::string path_;  // of a named file
  std::optional<Descriptor> fd_;
  std::optional<RemovedOnEndingSignal> record_;
  int error_ = 0;
  bool committed_ = false;
};

// The folder part of a path: "." for a bare name, "/" for one in the root.
std::string FolderOf(const std::string& path);

// `count` random letters and digits, for names no one guesses.
std::string RandomLetters(std::size_t count);

// The process's umask, read without changing it; 022 where it cannot be read.
mode_t CurrentUmask();

}  // namespace quoravel
