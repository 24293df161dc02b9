// The PNG file writer against real files, links, descriptors and signals in
// a temporary folder. Cases that need a second user run in a child process
// as "nobody" and only when the test runs as root (as CI does).
#include "file_output/png_file.h"

#include <fcntl.h>
#include <poll.h>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Set to a signal number, fsync raises that signal before it syncs: the
// writer is then between writing its temporary file and renaming it.
std::atomic<int> gSignalAtSync{0};

}  // namespace

// Takes the place of the C library's fsync for the writer linked into this test.
extern "C" int fsync(int fd) {
  if (const int signal = gSignalAtSync.exchange(0)) ::raise(signal);
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace quoravel {
namespace {

namespace fs = std::filesystem;

QImage Picture() {
  QImage image(12, 8, QImage::Format_RGB32);
  image.fill(qRgb(40, 90, 200));
  image.setPixel(3, 4, qRgb(255, 255, 255));
  return image;
}

std::string PngBytes() {
  const QByteArray png = EncodePng(Picture());
  return std::string(png.constData(), static_cast<std::size_t>(png.size()));
}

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

// The message WritePngFile throws, or "" when it succeeds.
std::string WriteOutcome(const std::string& target) {
  try {
    WritePngFile(Picture(), target);
    return "";
  } catch (const PngWriteError& e) {
    return e.what();
  }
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

class PngFile : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/png-file-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
    // Open to every user, for the cases that run as nobody.
    fs::permissions(dir_, fs::perms::all);
  }
  void TearDown() override {
    fs::permissions(dir_, fs::perms::all);
    fs::remove_all(dir_);
  }

  fs::path dir_;
  const std::string png_ = PngBytes();
};

TEST_F(PngFile, NewFileTakesThePermissionsTheUmaskAllows) {
  const mode_t before = ::umask(027);
  EXPECT_EQ(WriteOutcome(dir_ / "new.png"), "");
  ::umask(before);
  EXPECT_EQ(Contents(dir_ / "new.png"), png_);
  EXPECT_EQ(StatOf(dir_ / "new.png").st_mode & 07777, 0640u);
  EXPECT_EQ(Listing(dir_), std::vector<std::string>{"new.png"});
}

TEST_F(PngFile, ReplacesAWritableFileWholeKeepingItsMode) {
  WriteText(dir_ / "old.png", "an older picture");
  ::chmod((dir_ / "old.png").c_str(), 0604);
  const ino_t before = StatOf(dir_ / "old.png").st_ino;
  EXPECT_EQ(WriteOutcome(dir_ / "old.png"), "");
  EXPECT_EQ(Contents(dir_ / "old.png"), png_);
  EXPECT_EQ(StatOf(dir_ / "old.png").st_mode & 07777, 0604u);
  EXPECT_NE(StatOf(dir_ / "old.png").st_ino, before) << "not replaced but overwritten";
  EXPECT_EQ(Listing(dir_), std::vector<std::string>{"old.png"});
}

// Links are followed to the file they lead to; the links themselves stay.
TEST_F(PngFile, WritesThroughSymbolicLinks) {
  fs::create_directory(dir_ / "sub");
  WriteText(dir_ / "sub/real.png", "old");
  const struct {
    std::vector<std::pair<std::string, std::string>> links;  // name -> link text
    std::string target;  // the name written to
    std::string written;  // the file that must hold the PNG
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
    EXPECT_EQ(Contents(dir_ / c.written), png_);
    for (const auto& [name, text] : c.links) {
      EXPECT_TRUE(fs::is_symlink(dir_ / name)) << name;
      EXPECT_EQ(fs::read_symlink(dir_ / name), text) << name;
    }
    for (const auto& [name, text] : c.links) fs::remove(dir_ / name);
  }
  EXPECT_EQ(Listing(dir_ / "sub"), (std::vector<std::string>{"made.png", "real.png"}));
}

TEST_F(PngFile, RefusesWhatIsNoFileToWrite) {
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
  for (const auto& c : cases) EXPECT_EQ(WriteOutcome(c.target), c.message);
  EXPECT_EQ(Contents(dir_ / "ro.png"), "read-only");
  EXPECT_EQ(Listing(dir_ / "folder"), std::vector<std::string>{});
  EXPECT_EQ(Listing(dir_), (std::vector<std::string>{"folder", "loop", "ro.png", "to-folder"}));
}

TEST_F(PngFile, FileWithOtherNamesIsWrittenInPlace) {
  WriteText(dir_ / "one.png", "old");
  fs::create_hard_link(dir_ / "one.png", dir_ / "two.png");
  EXPECT_EQ(WriteOutcome(dir_ / "one.png"), "");
  EXPECT_EQ(Contents(dir_ / "two.png"), png_);
  EXPECT_EQ(StatOf(dir_ / "one.png").st_ino, StatOf(dir_ / "two.png").st_ino);
}

// An open descriptor named through /proc or /dev/fd is written where it
// stands: here at the end of a file opened for appending.
TEST_F(PngFile, DescriptorNamesAreWrittenIntoTheDescriptor) {
  for (const std::string folder : {"/proc/self/fd/", "/dev/fd/"}) {
    SCOPED_TRACE(folder);
    WriteText(dir_ / "log", "head;");
    const int fd = ::open((dir_ / "log").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(WriteOutcome(folder + std::to_string(fd)), "");
    ::close(fd);
    EXPECT_EQ(Contents(dir_ / "log"), "head;" + png_);
    EXPECT_EQ(Listing(dir_), std::vector<std::string>{"log"});
  }
}

TEST_F(PngFile, PipesAndDevicesAreWrittenIntoNotReplaced) {
  ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  // With no program reading, the pipe is refused at once, not waited on.
  EXPECT_EQ(WriteOutcome(dir_ / "fifo"),
            "cannot write '" + (dir_ / "fifo").string() + "': no program reads from this pipe");
  const int reading = ::open((dir_ / "fifo").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reading, 0);
  ::fcntl(reading, F_SETFL, 0);
  // A writer of the test's own keeps the reads waiting for the data.
  const int holding = ::open((dir_ / "fifo").c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(holding, 0);
  std::string received;
  std::thread reader([&] {
    char buffer[4096];
    ssize_t n = 0;
    while (received.size() < png_.size() && (n = ::read(reading, buffer, sizeof buffer)) > 0) {
      received.append(buffer, static_cast<std::size_t>(n));
    }
  });
  EXPECT_EQ(WriteOutcome(dir_ / "fifo"), "");
  reader.join();
  ::close(holding);
  ::close(reading);
  EXPECT_EQ(received, png_);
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

// Interrupted between writing the temporary file and renaming it: the old
// file stays whole and no temporary file is left behind.
TEST_F(PngFile, SignalDuringTheWriteLeavesNoTemporaryFile) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    SCOPED_TRACE(signal);
    WriteText(dir_ / "old.png", "an older picture");
    const int ended = InChild(false, [&] {
      gSignalAtSync = signal;
      WriteOutcome(dir_ / "old.png");
      return 0;
    });
    EXPECT_EQ(ended, 128 + signal);
    EXPECT_EQ(Contents(dir_ / "old.png"), "an older picture");
    EXPECT_EQ(Listing(dir_), std::vector<std::string>{"old.png"});
  }
}

TEST_F(PngFile, IgnoredSignalStaysIgnored) {
  WriteText(dir_ / "old.png", "an older picture");
  const int ended = InChild(false, [&] {
    std::signal(SIGINT, SIG_IGN);
    gSignalAtSync = SIGINT;
    return WriteOutcome(dir_ / "old.png").empty() ? 0 : 1;
  });
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(Contents(dir_ / "old.png"), png_);
  EXPECT_EQ(Listing(dir_), std::vector<std::string>{"old.png"});
}

TEST_F(PngFile, FailedWriteLeavesTheOldFileWhole) {
  WriteText(dir_ / "old.png", "an older picture");
  const int ended = InChild(false, [&] {
    // Files may grow to 16 bytes only; the write fails instead of ending
    // the program, whether SIGXFSZ is ignored or not.
    const rlimit limit{16, 16};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    return WriteOutcome(dir_ / "old.png") ==
                   "cannot write '" + (dir_ / "old.png").string() + "': File too large"
               ? 0
               : 1;
  });
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(Contents(dir_ / "old.png"), "an older picture");
  EXPECT_EQ(Listing(dir_), std::vector<std::string>{"old.png"});
}

TEST_F(PngFile, RootReplacingAnotherUsersFileKeepsItsOwner) {
  if (!RunningAsRoot()) GTEST_SKIP() << "needs root";
  const passwd* nobody = ::getpwnam("nobody");
  ASSERT_NE(nobody, nullptr);
  WriteText(dir_ / "theirs.png", "theirs");
  ASSERT_EQ(::chown((dir_ / "theirs.png").c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  ::chmod((dir_ / "theirs.png").c_str(), 0640);
  EXPECT_EQ(WriteOutcome(dir_ / "theirs.png"), "");
  const struct stat after = StatOf(dir_ / "theirs.png");
  EXPECT_EQ(Contents(dir_ / "theirs.png"), png_);
  EXPECT_EQ(after.st_uid, nobody->pw_uid);
  EXPECT_EQ(after.st_gid, nobody->pw_gid);
  EXPECT_EQ(after.st_mode & 07777, 0640u);
}

// As another user: where replacing cannot keep the file as it was, a file
// that user may write is written in place; one they may not is refused.
TEST_F(PngFile, PermissionIsJudgedByTheFile) {
  if (!RunningAsRoot()) GTEST_SKIP() << "needs root to act as a second user";
  const passwd* nobody = ::getpwnam("nobody");
  ASSERT_NE(nobody, nullptr);
  fs::create_directory(dir_ / "closed");  // root's, not writable by nobody
  fs::permissions(dir_ / "closed", fs::perms::owner_all | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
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
        c.written ? "" : "cannot write '" + (dir_ / c.name).string() + "': the file is read-only";
    EXPECT_EQ(InChild(true, [&] { return WriteOutcome(dir_ / c.name) == expected ? 0 : 1; }), 0);
    const struct stat after = StatOf(dir_ / c.name);
    EXPECT_EQ(Contents(dir_ / c.name), c.written ? png_ : "old");
    EXPECT_EQ(after.st_ino, before);
    EXPECT_EQ(after.st_uid, c.owner);
    EXPECT_EQ(after.st_mode & 07777, c.mode);
  }
  EXPECT_EQ(Listing(dir_ / "closed"), std::vector<std::string>{"mine.png"});
  EXPECT_EQ(Listing(dir_),
            (std::vector<std::string>{"closed", "rootfile.png", "rootonly.png"}));
}

// A link another user planted in a sticky folder open to all is not followed
// to a file of root's, as the kernel refuses it to a shell's `>`.
TEST_F(PngFile, KernelLinkProtectionHolds) {
  if (!RunningAsRoot()) GTEST_SKIP() << "needs root to plant a link as a second user";
  std::ifstream setting("/proc/sys/fs/protected_symlinks");
  std::string before;
  setting >> before;
  std::ofstream("/proc/sys/fs/protected_symlinks") << "1";
  std::string now;
  std::ifstream("/proc/sys/fs/protected_symlinks") >> now;
  if (now != "1") GTEST_SKIP() << "the kernel does not let fs.protected_symlinks be set here";
  fs::create_directory(dir_ / "sticky");
  fs::permissions(dir_ / "sticky", fs::perms::all | fs::perms::sticky_bit);
  WriteText(dir_ / "roots.txt", "root's own");
  EXPECT_EQ(InChild(true, [&] {
              return ::symlink((dir_ / "roots.txt").c_str(), (dir_ / "sticky/planted").c_str());
            }),
            0);
  const std::string outcome = WriteOutcome(dir_ / "sticky/planted");
  std::ofstream("/proc/sys/fs/protected_symlinks") << before;
  EXPECT_EQ(outcome, "cannot write '" + (dir_ / "sticky/planted").string() + "': Permission denied");
  EXPECT_EQ(Contents(dir_ / "roots.txt"), "root's own");
  EXPECT_EQ(Listing(dir_ / "sticky"), std::vector<std::string>{"planted"});
}

// Another process's descriptor named through /proc: its file is replaced by
// name, never cut or overwritten under that process; where it cannot be
// replaced it is refused.
TEST_F(PngFile, AnotherProcesssDescriptorIsNeverWrittenInPlace) {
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
      EXPECT_EQ(Contents(dir_ / "log"), png_);
    }
    EXPECT_EQ(Listing(dir_), std::vector<std::string>{"log"});
  }
}

// A colleague's ACL entry and a user attribute survive the replacement.
TEST_F(PngFile, ReplacementKeepsAclAndExtendedAttributes) {
  const fs::path file = dir_ / "shared.png";
  WriteText(file, "old");
  if (::setxattr(file.c_str(), "user.origin", "camera", 6, 0) != 0) {
    GTEST_SKIP() << "this file system takes no user attributes: " << std::strerror(errno);
  }
  if (std::system(("setfacl -m u:nobody:rw " + file.string() + " 2>/dev/null").c_str()) != 0) {
    GTEST_SKIP() << "setfacl (package acl) is missing or this file system takes no ACL";
  }
  const auto acl = [&] {
    std::string text;
    if (FILE* p = ::popen(("getfacl -cp " + file.string() + " 2>/dev/null").c_str(), "r")) {
      char line[256];
      while (std::fgets(line, sizeof line, p)) text += line;
      ::pclose(p);
    }
    return text;
  };
  const std::string aclBefore = acl();
  ASSERT_NE(aclBefore.find("user:nobody:rw-"), std::string::npos) << aclBefore;
  const ino_t before = StatOf(file).st_ino;
  EXPECT_EQ(WriteOutcome(file), "");
  EXPECT_EQ(Contents(file), png_);
  EXPECT_NE(StatOf(file).st_ino, before) << "not replaced but overwritten";
  EXPECT_EQ(acl(), aclBefore);
  char value[16] = {};
  EXPECT_EQ(::getxattr(file.c_str(), "user.origin", value, sizeof value), 6);
  EXPECT_STREQ(value, "camera");
}

TEST_F(PngFile, TerminalIsRefused) {
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
    GTEST_SKIP() << "no pseudo-terminal here";
  }
  const std::string terminal = ::ptsname(master);
  // Held open, so that the master shows data only if bytes were written.
  const int slave = ::open(terminal.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(slave, 0);
  bool refused = false;
  try {
    WritePngFile(Picture(), terminal);
  } catch (const PngTargetIsTerminal& e) {
    refused = std::string(e.what()) == "cannot write '" + terminal + "': it is a terminal";
  }
  EXPECT_TRUE(refused);
  pollfd waiting{master, POLLIN, 0};
  EXPECT_EQ(::poll(&waiting, 1, 0), 0) << "bytes reached the terminal";
  ::close(slave);
  ::close(master);
}

}  // namespace
}  // namespace quoravel
