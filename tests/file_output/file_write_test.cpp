// The file writer against real files, links, descriptors, attributes and
// signals in a temporary folder. Cases that need a second user run in a
// child process as "nobody" and only when the test runs as root (as CI does).
#include "file_output/file_write.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "file_output/ending_signals.h"
#include "tests/support/kernel_setting.h"

namespace {

// Set to a signal number, fsync raises that signal before it syncs: the
// writer is then between writing its temporary file and giving it its name.
std::atomic<int> gSignalAtSync{0};
// Set, fsync lists the files of this folder first, into gSeenAtSync.
std::string gListAtSync;
std::vector<std::string> gSeenAtSync;
// Set, the kernel seems to have no unnamed files (O_TMPFILE) anywhere.
std::atomic<bool> gNoUnnamedFiles{false};

}  // namespace

// Take the place of the C library's calls for the writer linked into this
// test: they do what the kernel does, with the test's turns added.
extern "C" int fsync(int fd) {
  if (!gListAtSync.empty()) {
    gSeenAtSync.clear();
    for (const auto& entry : std::filesystem::directory_iterator(gListAtSync)) {
      gSeenAtSync.push_back(entry.path().filename());
    }
  }
  if (const int signal = gSignalAtSync.exchange(0)) ::raise(signal);
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {
int OpenAsTheKernel(const char* path, int flags, va_list rest) {
  mode_t mode = 0;
  if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) mode = va_arg(rest, mode_t);
  if (gNoUnnamedFiles && (flags & O_TMPFILE) == O_TMPFILE) {
    errno = EOPNOTSUPP;
    return -1;
  }
  return static_cast<int>(::syscall(SYS_openat, AT_FDCWD, path, flags, mode));
}
}  // namespace

extern "C" int open(const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const int fd = OpenAsTheKernel(path, flags, rest);
  va_end(rest);
  return fd;
}

extern "C" int open64(const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const int fd = OpenAsTheKernel(path, flags, rest);
  va_end(rest);
  return fd;
}

namespace quoravel {
namespace {

namespace fs = std::filesystem;

// What is written: bytes no text file would hold, a NUL among them.
const std::string kBytes = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(3000, '\0') + "picture";

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

struct stat StatOf(const fs::path& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st;
}

std::vector<std::string> Listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// The message WriteFile throws, or "" when it succeeds.
std::string WriteOutcome(const std::string& target, const FileWriteRules& rules = {},
                         const std::string& bytes = kBytes) {
  try {
    WriteFile(target, bytes, rules);
    return "";
  } catch (const FileWriteError& e) {
    return e.what();
  }
}

FileWriteRules RegularFilesOnly() {
  FileWriteRules rules;
  rules.regularFilesOnly = true;
  return rules;
}

bool RunningAsRoot() { return ::geteuid() == 0; }

// Runs `body` in a child process, as the user nobody when asked; gives its
// exit code, or 128 + the signal that ended it.
int InChild(bool asNobody, const std::function<int()>& body) {
  const passwd* nobody = ::getpwnam("nobody");
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (asNobody && (!nobody || ::setgroups(0, nullptr) != 0 ||
                     ::setresgid(nobody->pw_gid, nobody->pw_gid, nobody->pw_gid) != 0 ||
                     ::setresuid(nobody->pw_uid, nobody->pw_uid, nobody->pw_uid) != 0)) {
      ::_exit(99);
    }
    ::_exit(body());
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

// The ACL of a file as getfacl prints it, without its header.
std::string AclOf(const fs::path& file) {
  std::string text;
  if (FILE* p = ::popen(("getfacl -cp '" + file.string() + "' 2>/dev/null").c_str(), "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, p)) text += line;
    ::pclose(p);
  }
  return text;
}

class FileWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/fw-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
    // Open to every user, for the cases that run as nobody.
    fs::permissions(dir_, fs::perms::all);
  }
  void TearDown() override {
    gNoUnnamedFiles = false;
    gListAtSync.clear();
    fs::permissions(dir_, fs::perms::all);
    fs::remove_all(dir_);
  }

  fs::path dir_;
};

TEST_F(FileWrite, NewFileTakesThePermissionsTheUmaskAllows) {
  for (const bool unnamed : {true, false}) {
    SCOPED_TRACE(unnamed ? "unnamed temporary file" : "named temporary file");
    gNoUnnamedFiles = !unnamed;
    const mode_t before = ::umask(027);
    EXPECT_EQ(WriteOutcome(dir_ / "new.png"), "");
    ::umask(before);
    EXPECT_EQ(Contents(dir_ / "new.png"), kBytes);
    EXPECT_EQ(StatOf(dir_ / "new.png").st_mode & 07777, 0640u);
    EXPECT_EQ(Listing(dir_), std::vector<std::string>{"new.png"});
    fs::remove(dir_ / "new.png");
  }
}

// In a folder with a default ACL, a new file gets what a shell's `>` gives
// it there (the ACL decides, not the umask); a replaced file keeps its own.
TEST_F(FileWrite, NewFilesHonourTheFoldersDefaultAcl) {
  if (std::system(("setfacl -d -m u:nobody:rw,g::rw '" + dir_.string() + "' 2>/dev/null").c_str()) != 0) {
    GTEST_SKIP() << "setfacl (package acl) is missing or this file system takes no ACL";
  }
  ASSERT_EQ(std::system(("umask 022; echo x >'" + (dir_ / "by-shell").string() + "'").c_str()), 0);
  const std::string shells = AclOf(dir_ / "by-shell");
  ASSERT_NE(shells.find("mask::rw-"), std::string::npos) << shells;
  WriteText(dir_ / "old.png", "old");
  ASSERT_EQ(std::system(("setfacl -b '" + (dir_ / "old.png").string() + "'").c_str()), 0);
  ::chmod((dir_ / "old.png").c_str(), 0640);
  const std::string oldAcl = AclOf(dir_ / "old.png");
  for (const bool unnamed : {true, false}) {
    SCOPED_TRACE(unnamed ? "unnamed temporary file" : "named temporary file");
    gNoUnnamedFiles = !unnamed;
    const mode_t before = ::umask(022);
    EXPECT_EQ(WriteOutcome(dir_ / "new.png"), "");
    EXPECT_EQ(WriteOutcome(dir_ / "old.png"), "");
    ::umask(before);
    EXPECT_EQ(AclOf(dir_ / "new.png"), shells);
    EXPECT_EQ(StatOf(dir_ / "new.png").st_mode & 07777, StatOf(dir_ / "by-shell").st_mode & 07777);
    EXPECT_EQ(AclOf(dir_ / "old.png"), oldAcl) << "the folder's ACL came over the file's own";
    EXPECT_EQ(StatOf(dir_ / "old.png").st_mode & 07777, 0640u);
    fs::remove(dir_ / "new.png");
  }
}

TEST_F(FileWrite, ReplacesAWritableFileWholeKeepingItsMode) {
  for (const bool unnamed : {true, false}) {
    SCOPED_TRACE(unnamed ? "unnamed temporary file" : "named temporary file");
    gNoUnnamedFiles = !unnamed;
    WriteText(dir_ / "old.png", "an older picture");
    ::chmod((dir_ / "old.png").c_str(), 0604);
    const ino_t before = StatOf(dir_ / "old.png").st_ino;
    EXPECT_EQ(WriteOutcome(dir_ / "old.png"), "");
    EXPECT_EQ(Contents(dir_ / "old.png"), kBytes);
    EXPECT_EQ(StatOf(dir_ / "old.png").st_mode & 07777, 0604u);
    EXPECT_NE(StatOf(dir_ / "old.png").st_ino, before) << "not replaced but overwritten";
    EXPECT_EQ(Listing(dir_), std::vector<std::string>{"old.png"});
  }
}

// While the bytes are written, the temporary file has no name in the
// folder where the file system allows; elsewhere it has one, beside the
// target, and only then.
TEST_F(FileWrite, TheTemporaryFileIsUnnamedWhereTheFileSystemAllows) {
  WriteText(dir_ / "old.png", "old");
  gListAtSync = dir_;
  EXPECT_EQ(WriteOutcome(dir_ / "old.png"), "");
  EXPECT_EQ(WriteOutcome(dir_ / "new.png"), "");
  EXPECT_EQ(gSeenAtSync, std::vector<std::string>{"old.png"});
  gNoUnnamedFiles = true;
  EXPECT_EQ(WriteOutcome(dir_ / "third.png"), "");
  ASSERT_EQ(gSeenAtSync.size(), 3u);
  EXPECT_EQ(std::count_if(gSeenAtSync.begin(), gSeenAtSync.end(),
                          [](const std::string& name) { return name.starts_with(".quoravel-"); }),
            1);
  EXPECT_EQ(Listing(dir_), (std::vector<std::string>{"new.png", "old.png", "third.png"}));
}

// Links are followed to the file they lead to; the links themselves stay.
TEST_F(FileWrite, WritesThroughSymbolicLinks) {
  fs::create_directory(dir_ / "sub");
  WriteText(dir_ / "sub/real.png", "old");
  const struct {
    std::vector<std::pair<std::string, std::string>> links;  // name -> link text
    std::string target;  // the name written to
    std::string written;  // the file that must hold the bytes
  } cases[] = {
      {{{"absolute", (dir_ / "sub/real.png").string()}}, "absolute", "sub/real.png"},
      {{{"relative", "sub/real.png"}}, "relative", "sub/real.png"},
      {{{"first", "second"}, {"second", "sub/real.png"}}, "first", "sub/real.png"},
      {{{"sub/inner", "real.png"}}, "sub/inner", "sub/real.png"},
      {{{"dangling", "sub/made.png"}}, "dangling", "sub/made.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    WriteText(dir_ / "sub/real.png", "old");
    for (const auto& [name, text] : c.links) fs::create_symlink(text, dir_ / name);
    EXPECT_EQ(WriteOutcome(dir_ / c.target), "");
    EXPECT_EQ(Contents(dir_ / c.written), kBytes);
    for (const auto& [name, text] : c.links) {
      EXPECT_TRUE(fs::is_symlink(dir_ / name)) << name;
      EXPECT_EQ(fs::read_symlink(dir_ / name), text) << name;
    }
    for (const auto& [name, text] : c.links) fs::remove(dir_ / name);
  }
  EXPECT_EQ(Listing(dir_ / "sub"), (std::vector<std::string>{"made.png", "real.png"}));
  // A write through a dangling link that fails leaves no empty file made for it.
  fs::create_symlink("sub/never.png", dir_ / "dangling");
  FileWriteRules cancelled;
  const std::atomic<bool> stop{true};
  cancelled.cancelled = &stop;
  EXPECT_NE(WriteOutcome(dir_ / "dangling", cancelled), "");
  EXPECT_EQ(Listing(dir_ / "sub"), (std::vector<std::string>{"made.png", "real.png"}));
}

TEST_F(FileWrite, RefusesWhatIsNoFileToWrite) {
  fs::create_directory(dir_ / "folder");
  fs::create_symlink("folder", dir_ / "to-folder");
  fs::create_symlink("loop", dir_ / "loop");
  WriteText(dir_ / "ro.png", "read-only");
  ::chmod((dir_ / "ro.png").c_str(), 0444);
  const std::string d = dir_.string();
  const struct {
    std::string target;
    std::string message;
  } cases[] = {
      {d + "/folder", "cannot write '" + d + "/folder': Is a directory"},
      {d + "/to-folder", "cannot write '" + d + "/to-folder': Is a directory"},
      {d + "/missing/x.png", "cannot write '" + d + "/missing/x.png': No such file or directory"},
      {d + "/loop", "cannot write '" + d + "/loop': Too many levels of symbolic links"},
      // Refused whoever runs it, root too, although the folder would allow
      // replacing it.
      {d + "/ro.png", "cannot write '" + d + "/ro.png': the file is read-only"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WriteOutcome(c.target), c.message);
    EXPECT_EQ(WriteOutcome(c.target, RegularFilesOnly()), c.message);
  }
  EXPECT_EQ(Contents(dir_ / "ro.png"), "read-only");
  EXPECT_EQ(Listing(dir_ / "folder"), std::vector<std::string>{});
  EXPECT_EQ(Listing(dir_), (std::vector<std::string>{"folder", "loop", "ro.png", "to-folder"}));
}

TEST_F(FileWrite, FileWithOtherNamesIsWrittenInPlace) {
  WriteText(dir_ / "one.png", "old");
  fs::create_hard_link(dir_ / "one.png", dir_ / "two.png");
  EXPECT_EQ(WriteOutcome(dir_ / "one.png"), "");
  EXPECT_EQ(Contents(dir_ / "two.png"), kBytes);
  EXPECT_EQ(StatOf(dir_ / "one.png").st_ino, StatOf(dir_ / "two.png").st_ino);
}

// An open descriptor named through /proc or /dev/fd is written where it
// stands: here at the end of a file opened for appending.
TEST_F(FileWrite, DescriptorNamesAreWrittenIntoTheDescriptor) {
  for (const std::string folder : {"/proc/self/fd/", "/dev/fd/"}) {
    SCOPED_TRACE(folder);
    WriteText(dir_ / "log", "head;");
    const int fd = ::open((dir_ / "log").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(WriteOutcome(folder + std::to_string(fd)), "");
    ::close(fd);
    EXPECT_EQ(Contents(dir_ / "log"), "head;" + kBytes);
    EXPECT_EQ(Listing(dir_), std::vector<std::string>{"log"});
  }
}

// A reader of the pipe at `path` that takes what comes until `until` bytes
// are in, holding a writer of its own so it never sees the end early; or
// one that never reads (and holds no writer, which the writer would take
// for one of its own descriptors).
class PipeReader {
 public:
  PipeReader(const fs::path& path, std::size_t until, bool reads = true) {
    reading_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ::fcntl(reading_, F_SETFL, 0);
    if (reads) {
      holding_ = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
      thread_ = std::thread([this, until] {
        char buffer[4096];
        ssize_t n = 0;
        while (received.size() < until && (n = ::read(reading_, buffer, sizeof buffer)) > 0) {
          received.append(buffer, static_cast<std::size_t>(n));
        }
      });
    }
  }
  ~PipeReader() {
    if (thread_.joinable()) thread_.join();
    if (holding_ >= 0) ::close(holding_);
    ::close(reading_);
  }
  void Join() { thread_.join(); }

  std::string received;

 private:
  int reading_ = -1;
  int holding_ = -1;
  std::thread thread_;
};

TEST_F(FileWrite, PipesAndDevicesAreWrittenIntoNotReplaced) {
  ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  // With no program reading, the pipe is refused at once, not waited on.
  EXPECT_EQ(WriteOutcome(dir_ / "fifo"),
            "cannot write '" + (dir_ / "fifo").string() + "': no program reads from this pipe");
  {
    PipeReader reader(dir_ / "fifo", kBytes.size());
    EXPECT_EQ(WriteOutcome(dir_ / "fifo"), "");
    reader.Join();
    EXPECT_EQ(reader.received, kBytes);
  }
  EXPECT_TRUE(S_ISFIFO(StatOf(dir_ / "fifo").st_mode));

  // A null device of the test's own where it may make one, so a writer
  // that replaced devices would not take the machine's.
  const fs::path null = RunningAsRoot() ? dir_ / "null" : fs::path("/dev/null");
  if (RunningAsRoot()) {
    ASSERT_EQ(::mknod(null.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
  }
  EXPECT_EQ(WriteOutcome(null), "");
  EXPECT_TRUE(S_ISCHR(StatOf(null).st_mode));
}

// Where only a regular file will do (a settings file, a PDF), a pipe, a
// device or a socket is refused in one line and nothing is written into it.
TEST_F(FileWrite, OnlyARegularFileWhereOnlyAFileWillDo) {
  ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, (dir_ / "socket").c_str());
  ASSERT_EQ(::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  fs::create_symlink("fifo", dir_ / "to-fifo");
  const std::string d = dir_.string();
  const struct {
    std::string target;
    std::string message;
  } cases[] = {
      {d + "/fifo", "cannot write '" + d + "/fifo': it is a pipe, not a file"},
      {d + "/to-fifo", "cannot write '" + d + "/to-fifo': it is a pipe, not a file"},
      {d + "/socket", "cannot write '" + d + "/socket': it is a socket"},
      {"/dev/full", "cannot write '/dev/full': it is a device, not a file"},
      {"/dev/null", "cannot write '/dev/null': it is a device, not a file"},
  };
  PipeReader reader(dir_ / "fifo", 1, false);  // a reader that never reads
  for (const auto& c : cases) EXPECT_EQ(WriteOutcome(c.target, RegularFilesOnly()), c.message);
  ::close(server);
  EXPECT_EQ(WriteOutcome(dir_ / "file", RegularFilesOnly()), "");
  EXPECT_EQ(Contents(dir_ / "file"), kBytes);
}

// A pipe that takes nothing ends the write after the stall limit; a cancel
// ends it at once; neither touches an old file.
TEST_F(FileWrite, AStalledOrCancelledWriteEndsAndLeavesTheOldFile) {
  ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  const std::string large(4 << 20, 'x');  // more than any pipe buffers
  {
    PipeReader reader(dir_ / "fifo", 1, false);
    FileWriteRules rules;
    rules.stallLimit = std::chrono::milliseconds(300);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(WriteOutcome(dir_ / "fifo", rules, large),
              "cannot write '" + (dir_ / "fifo").string() + "': nothing read the data for 1 second");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  }
  {
    PipeReader reader(dir_ / "fifo", 1, false);
    std::atomic<bool> stop{false};
    FileWriteRules rules;
    rules.cancelled = &stop;
    std::thread canceller([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      stop = true;
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(WriteOutcome(dir_ / "fifo", rules, large),
              "cannot write '" + (dir_ / "fifo").string() + "': the write was cancelled");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    canceller.join();
  }
  // A regular file: the progress reaches the whole, and a cancel from the
  // progress leaves the old file as it was and nothing beside it.
  WriteText(dir_ / "old.png", "old");
  std::size_t reached = 0, total = 0;
  FileWriteRules counted;
  counted.progress = [&](std::size_t written, std::size_t all) {
    reached = written;
    total = all;
  };
  EXPECT_EQ(WriteOutcome(dir_ / "new.png", counted, large), "");
  EXPECT_EQ(reached, large.size());
  EXPECT_EQ(total, large.size());
  std::atomic<bool> stop{false};
  FileWriteRules cancelled;
  cancelled.cancelled = &stop;
  cancelled.progress = [&](std::size_t, std::size_t) { stop = true; };
  EXPECT_EQ(WriteOutcome(dir_ / "old.png", cancelled, large),
            "cannot write '" + (dir_ / "old.png").string() + "': the write was cancelled");
  EXPECT_EQ(Contents(dir_ / "old.png"), "old");
  EXPECT_EQ(Listing(dir_), (std::vector<std::string>{"fifo", "new.png", "old.png"}));
}

// A pipe whose reader went away is a failed write, not a death by SIGPIPE,
// whatever the program's action for that signal; the action stays.
TEST_F(FileWrite, AClosedPipeIsAFailedWriteNotADeath) {
  ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  const int ended = InChild(false, [&] {
    std::signal(SIGPIPE, SIG_DFL);
    const int reading = ::open((dir_ / "fifo").c_str(), O_RDONLY | O_NONBLOCK);
    std::thread closer([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      ::close(reading);
    });
    const std::string outcome = WriteOutcome(dir_ / "fifo", {}, std::string(4 << 20, 'x'));
    closer.join();
    struct sigaction now {};
    ::sigaction(SIGPIPE, nullptr, &now);
    sigset_t pending;
    ::sigpending(&pending);
    return outcome == "cannot write '" + (dir_ / "fifo").string() + "': Broken pipe" && now.sa_handler == SIG_DFL &&
                   !sigismember(&pending, SIGPIPE)
               ? 0
               : 1;
  });
  EXPECT_EQ(ended, 0);
}

// Ended by a signal between writing the temporary file and naming it: the
// old file stays whole and nothing is left beside it, once the program has
// asked for its leftovers to be removed; SIGKILL too where the temporary
// file has no name.
TEST_F(FileWrite, ASignalDuringTheWriteLeavesNoTemporaryFile) {
  const int kSignals[] = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,   SIGUSR1, SIGUSR2,
                          SIGALRM, SIGXCPU, SIGPROF, SIGVTALRM, SIGRTMIN + 3};
  for (const char* target : {"old.png", "new.png"}) {
    for (const bool unnamed : {true, false}) {
      for (const int signal : kSignals) {
        SCOPED_TRACE(std::string(target) + (unnamed ? ", unnamed, " : ", named, ") + strsignal(signal));
        WriteText(dir_ / "old.png", "an older picture");
        const int ended = InChild(false, [&] {
          RemoveLeftoversWhenSignalsEnd();
          gNoUnnamedFiles = !unnamed;
          gSignalAtSync = signal;
          WriteOutcome(dir_ / target);
          return 0;
        });
        EXPECT_EQ(ended, 128 + signal);
        EXPECT_EQ(Contents(dir_ / "old.png"), "an older picture");
        EXPECT_EQ(Listing(dir_), std::vector<std::string>{"old.png"});
      }
    }
  }
  for (const char* target : {"old.png", "new.png"}) {
    SCOPED_TRACE(target);
    const int ended = InChild(false, [&] {
      gSignalAtSync = SIGKILL;
      WriteOutcome(dir_ / target);
      return 0;
    });
    EXPECT_EQ(ended, 128 + SIGKILL);
    EXPECT_EQ(Listing(dir_), std::vector<std::string>{"old.png"});
  }
}

TEST_F(FileWrite, IgnoredSignalStaysIgnored) {
  WriteText(dir_ / "old.png", "an older picture");
  const int ended = InChild(false, [&] {
    std::signal(SIGINT, SIG_IGN);
    RemoveLeftoversWhenSignalsEnd();
    gNoUnnamedFiles = true;
    gSignalAtSync = SIGINT;
    return WriteOutcome(dir_ / "old.png").empty() ? 0 : 1;
  });
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(Contents(dir_ / "old.png"), kBytes);
  EXPECT_EQ(Listing(dir_), std::vector<std::string>{"old.png"});
}

TEST_F(FileWrite, FailedWriteLeavesTheOldFileWhole) {
  WriteText(dir_ / "old.png", "an older picture");
  for (const bool ignored : {false, true}) {
    const int ended = InChild(false, [&] {
      // Files may grow to 16 bytes only; the write fails instead of ending
      // the program, whether SIGXFSZ is ignored or not.
      std::signal(SIGXFSZ, ignored ? SIG_IGN : SIG_DFL);
      const rlimit limit{16, 16};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      return WriteOutcome(dir_ / "old.png") == "cannot write '" + (dir_ / "old.png").string() + "': File too large"
                 ? 0
                 : 1;
    });
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(Contents(dir_ / "old.png"), "an older picture");
    EXPECT_EQ(Listing(dir_), std::vector<std::string>{"old.png"});
  }
}

TEST_F(FileWrite, RootReplacingAnotherUsersFileKeepsItsOwner) {
  if (!RunningAsRoot()) GTEST_SKIP() << "needs root";
  const passwd* nobody = ::getpwnam("nobody");
  ASSERT_NE(nobody, nullptr);
  WriteText(dir_ / "theirs.png", "theirs");
  ASSERT_EQ(::chown((dir_ / "theirs.png").c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  ::chmod((dir_ / "theirs.png").c_str(), 0640);
  EXPECT_EQ(WriteOutcome(dir_ / "theirs.png"), "");
  const struct stat after = StatOf(dir_ / "theirs.png");
  EXPECT_EQ(Contents(dir_ / "theirs.png"), kBytes);
  EXPECT_EQ(after.st_uid, nobody->pw_uid);
  EXPECT_EQ(after.st_gid, nobody->pw_gid);
  EXPECT_EQ(after.st_mode & 07777, 0640u);
}

// As another user: where replacing cannot keep the file as it was, a file
// that user may write is written in place; one they may not is refused, as
// a missing permission: it is not read-only, its owner may write it.
TEST_F(FileWrite, PermissionIsJudgedByTheFile) {
  if (!RunningAsRoot()) GTEST_SKIP() << "needs root to act as a second user";
  const passwd* nobody = ::getpwnam("nobody");
  ASSERT_NE(nobody, nullptr);
  fs::create_directory(dir_ / "closed");  // root's, not writable by nobody
  fs::permissions(dir_ / "closed", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
  const struct {
    std::string name;
    uid_t owner;
    mode_t mode;
    bool written;
  } cases[] = {
      {"closed/mine.png", nobody->pw_uid, 0644, true},  // the folder is not writable
      {"rootfile.png", 0, 0666, true},                  // the owner cannot be kept
      {"rootonly.png", 0, 0644, false},                 // the folder is writable, the file is not
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteText(dir_ / c.name, "old");
    ASSERT_EQ(::chown((dir_ / c.name).c_str(), c.owner, c.owner == 0 ? 0 : nobody->pw_gid), 0);
    ::chmod((dir_ / c.name).c_str(), c.mode);
    const ino_t before = StatOf(dir_ / c.name).st_ino;
    const std::string expected =
        c.written ? "" : "cannot write '" + (dir_ / c.name).string() + "': Permission denied";
    EXPECT_EQ(InChild(true, [&] { return WriteOutcome(dir_ / c.name) == expected ? 0 : 1; }), 0);
    const struct stat after = StatOf(dir_ / c.name);
    EXPECT_EQ(Contents(dir_ / c.name), c.written ? kBytes : "old");
    EXPECT_EQ(after.st_ino, before);
    EXPECT_EQ(after.st_uid, c.owner);
    EXPECT_EQ(after.st_mode & 07777, c.mode);
  }
  EXPECT_EQ(Listing(dir_ / "closed"), std::vector<std::string>{"mine.png"});
  EXPECT_EQ(Listing(dir_), (std::vector<std::string>{"closed", "rootfile.png", "rootonly.png"}));
}

// A link another user planted in a sticky folder is not followed to a file
// of root's, as the kernel refuses it to a shell's `>`.
TEST_F(FileWrite, KernelLinkProtectionHolds) {
  if (!RunningAsRoot()) GTEST_SKIP() << "needs root to plant a link as a second user";
  const testing::KernelSetting protection("/proc/sys/fs/protected_symlinks", "1");
  if (!protection.changed()) GTEST_SKIP() << "the kernel does not let fs.protected_symlinks be set here";
  fs::create_directory(dir_ / "sticky");
  fs::permissions(dir_ / "sticky", fs::perms::all | fs::perms::sticky_bit);
  WriteText(dir_ / "roots.txt", "root's own");
  ASSERT_EQ(InChild(true, [&] { return ::symlink((dir_ / "roots.txt").c_str(), (dir_ / "sticky/planted").c_str()); }),
            0);
  for (const FileWriteRules& rules : {FileWriteRules{}, RegularFilesOnly()}) {
    EXPECT_EQ(WriteOutcome(dir_ / "sticky/planted", rules),
              "cannot write '" + (dir_ / "sticky/planted").string() + "': Permission denied");
  }
  EXPECT_EQ(Contents(dir_ / "roots.txt"), "root's own");
  EXPECT_EQ(Listing(dir_ / "sticky"), std::vector<std::string>{"planted"});
}

// Another process's descriptor named through /proc: its file is replaced by
// name, never cut or overwritten under that process; where it cannot be
// replaced it is refused.
TEST_F(FileWrite, AnotherProcesssDescriptorIsNeverWrittenInPlace) {
  for (const bool otherName : {false, true}) {
    SCOPED_TRACE(otherName ? "with a second name" : "alone");
    WriteText(dir_ / "log", "head;");
    if (otherName) fs::create_hard_link(dir_ / "log", dir_ / "log2");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
      const int fd = ::open((dir_ / "log").c_str(), O_WRONLY | O_APPEND);
      ::dprintf(ready[1], "%d\n", fd);
      ::pause();
      ::_exit(0);
    }
    ::close(ready[1]);
    char number[16] = {};
    ASSERT_GT(::read(ready[0], number, sizeof number - 1), 0);
    ::close(ready[0]);
    const std::string target = "/proc/" + std::to_string(holder) + "/fd/" + std::to_string(std::atoi(number));
    const std::string outcome = WriteOutcome(target);
    // What the holder's descriptor shows now.
    const std::string held = Contents(target);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_EQ(held, "head;");
    if (otherName) {
      EXPECT_EQ(outcome, "cannot write '" + target + "': it is another program's open file");
      EXPECT_EQ(Contents(dir_ / "log"), "head;");
      fs::remove(dir_ / "log2");
    } else {
      EXPECT_EQ(outcome, "");
      EXPECT_EQ(Contents(dir_ / "log"), kBytes);
    }
    EXPECT_EQ(Listing(dir_), std::vector<std::string>{"log"});
  }
}

// A colleague's ACL entry and a user attribute survive the replacement.
TEST_F(FileWrite, ReplacementKeepsAclAndExtendedAttributes) {
  const fs::path file = dir_ / "shared.png";
  WriteText(file, "old");
  if (::setxattr(file.c_str(), "user.origin", "camera", 6, 0) != 0) {
    GTEST_SKIP() << "this file system takes no user attributes: " << std::strerror(errno);
  }
  if (std::system(("setfacl -m u:nobody:rw " + file.string() + " 2>/dev/null").c_str()) != 0) {
    GTEST_SKIP() << "setfacl (package acl) is missing or this file system takes no ACL";
  }
  const std::string aclBefore = AclOf(file);
  ASSERT_NE(aclBefore.find("user:nobody:rw-"), std::string::npos) << aclBefore;
  for (const bool unnamed : {true, false}) {
    SCOPED_TRACE(unnamed ? "unnamed temporary file" : "named temporary file");
    gNoUnnamedFiles = !unnamed;
    const ino_t before = StatOf(file).st_ino;
    EXPECT_EQ(WriteOutcome(file), "");
    EXPECT_EQ(Contents(file), kBytes);
    EXPECT_NE(StatOf(file).st_ino, before) << "not replaced but overwritten";
    EXPECT_EQ(AclOf(file), aclBefore);
    char value[16] = {};
    EXPECT_EQ(::getxattr(file.c_str(), "user.origin", value, sizeof value), 6);
    EXPECT_STREQ(value, "camera");
  }
}

TEST_F(FileWrite, TerminalIsRefused) {
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
    GTEST_SKIP() << "no pseudo-terminal here";
  }
  const std::string terminal = ::ptsname(master);
  // Held open, so that the master shows data only if bytes were written.
  const int slave = ::open(terminal.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(slave, 0);
  FileWriteProblem problem = FileWriteProblem::System;
  try {
    WriteFile(terminal, kBytes);
  } catch (const FileWriteError& e) {
    problem = e.problem();
    EXPECT_EQ(std::string(e.what()), "cannot write '" + terminal + "': it is a terminal");
  }
  EXPECT_EQ(problem, FileWriteProblem::Terminal);
  pollfd waiting{master, POLLIN, 0};
  EXPECT_EQ(::poll(&waiting, 1, 0), 0) << "bytes reached the terminal";
  ::close(slave);
  ::close(master);
}

}  // namespace
}  // namespace quoravel
