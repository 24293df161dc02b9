#pragma once
// A private folder for one run of a program (the runtime folder Qt wants
// for an off-screen run): "PREFIX-XXXXXX" where temporary files go, only
// this user may enter, locked while the run lives and removed with all it
// holds when it ends. A run killed outright cannot remove its own; the next
// run removes such folders: only this user's, only of that name pattern,
// and only those no live run holds.
#include <optional>
#include <stdexcept>
#include <string>

#include "file_output/leftovers.h"
#include "file_output/write_loop.h"

namespace quoravel {

class RuntimeFolderError : public std::runtime_error {
 public:
  RuntimeFolderError(const std::string& folder, int systemError);
  // Where the folder was to be made, and the errno of the failure.
  const std::string& folder() const { return folder_; }
  int systemError() const { return systemError_; }

 private:
  std::string folder_;
  int systemError_;
};

class RuntimeFolder {
 public:
  // Made in TMPDIR, else in /tmp, after the folders of killed runs there are
  // removed. Throws RuntimeFolderError when none can be made.
  explicit RuntimeFolder(const std::string& prefix);
  ~RuntimeFolder();
  RuntimeFolder(const RuntimeFolder&) = delete;
  RuntimeFolder& operator=(const RuntimeFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::optional<RemovedOnEndingSignal> folderRecord_;
  std::optional<RemovedOnEndingSignal> markRecord_;
  std::optional<Descriptor> lock_;
};

// Removes from `base` the folders "PREFIX-XXXXXX" of this user that no live
// run holds: those whose run put its mark in them, and those without a mark
// that are older than a minute (a run killed between making its folder and
// marking it). The number removed.
int RemoveFoldersOfKilledRuns(const std::string& base, const std::string& prefix);

}  // namespace quoravel
