// Reading a small kept file: only a regular file, never waiting, never past
// the limit.
#include "file_output/regular_file_read.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace quoravel {
namespace {

namespace fs = std::filesystem;
using Outcome = RegularFileRead::Outcome;

// Builds one entry of each kind in a fresh folder. It reads each one with the same 4096-byte limit
// and checks the outcome, the bytes and the kind together.
TEST(RegularFileReadTest, ReadsOnlyARegularFileAndNeverWaits) {
  // mkdtemp overwrites the X's in place, so afterwards pattern names the new folder, and separate
  // runs never share one.
  char pattern[] = "/tmp/regular-file-read-test-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const fs::path dir = pattern;
  std::ofstream(dir / "small") << "[view]\nzoom=2\n";
  // At 5000 bytes this file is over the 4096 passed below, so it reads as TooLarge with no bytes
  // rather than as a cut prefix.
  std::ofstream(dir / "large") << std::string(5000, 'x');
  std::ofstream(dir / "empty") << "";
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  // Link targets are relative and resolve inside dir. The dangling link points at a name that is
  // never made, so it counts as Missing, the same as a plain missing path.
  fs::create_symlink("small", dir / "to-small");
  fs::create_symlink("nowhere", dir / "dangling");
  fs::create_symlink("fifo", dir / "to-fifo");
  fs::create_directory(dir / "folder");
  const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, (dir / "socket").c_str());
  // bind is what puts the socket entry in the folder; no listen follows, because only the entry's
  // kind is checked.
  ASSERT_EQ(::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  const struct {
    fs::path path;
    Outcome outcome;
    std::string bytes;
    std::string kind;
  } cases[] = {
      {dir / "small", Outcome::Read, "[view]\nzoom=2\n", ""},
      {dir / "to-small", Outcome::Read, "[view]\nzoom=2\n", ""},
      {dir / "empty", Outcome::Read, "", ""},
      {dir / "large", Outcome::TooLarge, "", ""},
      {dir / "missing", Outcome::Missing, "", ""},
      {dir / "dangling", Outcome::Missing, "", ""},
      {dir / "fifo", Outcome::NotAFile, "", "pipe"},  // no writer: an open would wait forever
      {dir / "to-fifo", Outcome::NotAFile, "", "pipe"},
      {dir / "folder", Outcome::NotAFile, "", "folder"},
      {dir / "socket", Outcome::NotAFile, "", "socket"},
      {"/dev/zero", Outcome::NotAFile, "", "device"},  // endless
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const auto start = std::chrono::steady_clock::now();
    const RegularFileRead read = ReadRegularFile(c.path, 4096);
    // The one-second bound catches a read that blocks on the fifo, which has no writer, or that
    // keeps streaming from /dev/zero.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(read.outcome, c.outcome);
    EXPECT_EQ(read.bytes, c.bytes);
    EXPECT_EQ(read.kind, c.kind);
  }
  ::close(server);
  // Root ignores permission bits, so mode 0 refuses the open only for other users, and this part
  // is skipped under root.
  if (::geteuid() != 0) {
    ::chmod((dir / "small").c_str(), 0);
    const RegularFileRead refused = ReadRegularFile(dir / "small", 4096);
    EXPECT_EQ(refused.outcome, Outcome::Unreadable);
    EXPECT_EQ(refused.systemError, EACCES);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace quoravel
