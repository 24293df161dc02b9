// Private runtime folders: made anew for each run, removed when it ends,
// and those of killed runs removed by the next, but nothing else.
#include "file_output/runtime_folder.h"

#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <sys/types.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "file_output/ending_signals.h"

namespace quoravel {
namespace {

namespace fs = std::filesystem;

constexpr char kPrefix[] = "quoravel-cli";

std::vector<std::string> Listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// A run in a child process that makes its folder and waits to be ended;
// ended with SIGKILL at the latest when this object goes.
class LivingRun {
 public:
  explicit LivingRun(bool removesOnSignal = false) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      if (removesOnSignal) RemoveLeftoversWhenSignalsEnd();
      const RuntimeFolder made(kPrefix);
      std::ofstream(made.path() + "/socket-of-qt") << "x";
      const std::string line = made.path() + "\n";
      if (::write(ready[1], line.data(), line.size()) < 0) ::_exit(2);
      ::pause();
      ::_exit(0);
    }
    ::close(ready[1]);
    char buffer[4096] = {};
    const ssize_t n = pid_ > 0 ? ::read(ready[0], buffer, sizeof buffer - 1) : 0;
    ::close(ready[0]);
    folder = n > 0 ? std::string(buffer, static_cast<std::size_t>(n) - 1) : "";
  }
  ~LivingRun() { End(SIGKILL); }
  void End(int signal) {
    if (pid_ <= 0) return;
    ::kill(pid_, signal);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

  std::string folder;

 private:
  pid_t pid_ = -1;
};

class RuntimeFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/runtime-folder-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    base_ = pattern;
    ::setenv("TMPDIR", pattern, 1);
  }
  void TearDown() override {
    ::unsetenv("TMPDIR");
    fs::remove_all(base_);
  }

  fs::path base_;
};

TEST_F(RuntimeFolders, ARunsFolderIsItsOwnAndGoesWithIt) {
  std::string path;
  {
    const RuntimeFolder folder(kPrefix);
    path = folder.path();
    EXPECT_EQ(fs::path(path).parent_path(), base_);
    EXPECT_TRUE(fs::path(path).filename().string().starts_with("quoravel-cli-"));
    struct stat about {};
    ASSERT_EQ(::lstat(path.c_str(), &about), 0);
    EXPECT_TRUE(S_ISDIR(about.st_mode));
    EXPECT_EQ(about.st_mode & 07777, 0700u);
    std::ofstream(path + "/left-by-qt") << "x";
  }
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(Listing(base_).empty());
}

// Killed outright, a run leaves its folder; the next run removes it, and
// never the folder of a run that still lives.
TEST_F(RuntimeFolders, TheNextRunRemovesTheFolderOfAKilledRunOnly) {
  LivingRun living;
  LivingRun killed;
  killed.End(SIGKILL);
  ASSERT_TRUE(fs::exists(killed.folder));
  ASSERT_TRUE(fs::exists(living.folder));
  {
    const RuntimeFolder next(kPrefix);
    EXPECT_FALSE(fs::exists(killed.folder));
    EXPECT_TRUE(fs::exists(living.folder));
    EXPECT_EQ(Listing(base_).size(), 2u);
  }
  living.End(SIGKILL);
  EXPECT_EQ(RemoveFoldersOfKilledRuns(base_, kPrefix), 1);
  EXPECT_TRUE(Listing(base_).empty());
}

// A program that asked for it removes its folder when a signal ends it, as
// far as it holds only what the program put on record.
TEST_F(RuntimeFolders, ASignalThatEndsTheRunRemovesWhatItRecorded) {
  LivingRun run(true);
  fs::remove(fs::path(run.folder) / "socket-of-qt");
  run.End(SIGTERM);
  EXPECT_FALSE(fs::exists(run.folder));
}

// Only this user's folders of the name pattern, mode 0700, marked or old,
// whose lock nobody holds.
TEST_F(RuntimeFolders, NothingElseIsRemoved) {
  const auto made = [&](const std::string& name, mode_t mode = 0700, bool marked = true) {
    const fs::path path = base_ / name;
    fs::create_directory(path);
    ::chmod(path.c_str(), mode);
    if (marked) std::ofstream(path / ".run") << "";
    return path;
  };
  made("quoravel-cli-AbC123", 0700);                 // a killed run's: goes
  made("quoravel-cli-AbC12", 0700);                  // too short
  made("quoravel-cli-AbC1234", 0700);                // too long
  made("quoravel-cli-AbC-23", 0700);                 // not letters and digits
  made("quoravel-gui-AbC123", 0700);                 // another prefix
  made("quoravel-cli-Open12", 0755);                 // not a private folder
  made("quoravel-cli-Young1", 0700, false);          // unmarked and young: a run starting
  const fs::path old = made("quoravel-cli-Old123", 0700, false);  // unmarked and old: goes
  const timeval past[2] = {{std::time(nullptr) - 600, 0}, {std::time(nullptr) - 600, 0}};
  ASSERT_EQ(::utimes(old.c_str(), past), 0);
  fs::create_directory(base_ / "elsewhere");
  fs::create_directory_symlink(base_ / "elsewhere", base_ / "quoravel-cli-Link12");
  std::ofstream(base_ / "quoravel-cli-File12") << "a file";
  std::vector<std::string> kept = {"elsewhere",          "quoravel-cli-AbC-23", "quoravel-cli-AbC12",
                                   "quoravel-cli-AbC1234", "quoravel-cli-File12", "quoravel-cli-Link12",
                                   "quoravel-cli-Open12",  "quoravel-cli-Young1", "quoravel-gui-AbC123"};
  if (::geteuid() == 0) {
    if (const passwd* nobody = ::getpwnam("nobody")) {
      const fs::path theirs = made("quoravel-cli-Their1", 0700);
      ASSERT_EQ(::chown(theirs.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
      kept.push_back("quoravel-cli-Their1");
      std::sort(kept.begin(), kept.end());
    }
  }
  EXPECT_EQ(RemoveFoldersOfKilledRuns(base_, kPrefix), 2);
  EXPECT_EQ(Listing(base_), kept);
}

}  // namespace
}  // namespace quoravel
