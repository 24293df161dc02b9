#include "file_output/write_loop.h"

#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>

namespace quoravel {
namespace {

// Written at a time, so progress and a cancel are seen often.
constexpr std::size_t kChunk = 256 * 1024;
// A wait for room is looked at this often, for a cancel.
constexpr int kPollSliceMilliseconds = 100;

// Waits until `fd` takes data; 0, an errno value, kStalled or kCancelled.
int WaitForRoom(int fd, const FileWriteRules& rules) {
  const auto until = std::chrono::steady_clock::now() + rules.stallLimit;
  while (true) {
    if (Cancelled(rules)) return kCancelled;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0) return kStalled;
    pollfd room{fd, POLLOUT, 0};
    const int ready = ::poll(&room, 1, static_cast<int>(std::min<long long>(left.count(), kPollSliceMilliseconds)));
    if (ready > 0) return 0;  // room, or an error the next write reports
    if (ready < 0 && errno != EINTR) return errno;
  }
}

}  // namespace

Descriptor::~Descriptor() {
  if (fd_ >= 0) ::close(fd_);
}

int Descriptor::Close() {
  const int fd = fd_;
  fd_ = -1;
  return ::close(fd) == 0 ? 0 : errno;
}

bool Cancelled(const FileWriteRules& rules) { return rules.cancelled && rules.cancelled->load(); }

int WriteAll(int fd, std::string_view bytes, const FileWriteRules& rules) {
  const std::size_t total = bytes.size();
  while (!bytes.empty()) {
    if (Cancelled(rules)) return kCancelled;
    const ssize_t written = ::write(fd, bytes.data(), std::min(bytes.size(), kChunk));
    if (written < 0) {
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) return errno;
      if (const int waited = WaitForRoom(fd, rules)) return waited;
      continue;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
    if (rules.progress) rules.progress(total - bytes.size(), total);
  }
  return 0;
}

namespace {

sigset_t WriteSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGPIPE);
  sigaddset(&set, SIGXFSZ);
  return set;
}

}  // namespace

WriteSignalsAsErrors::WriteSignalsAsErrors() {
  const sigset_t signals = WriteSignals();
  ::pthread_sigmask(SIG_BLOCK, &signals, &blockedBefore_);
  ::sigpending(&pendingBefore_);
}

WriteSignalsAsErrors::~WriteSignalsAsErrors() {
  // Drops what the writes raised: only signals that were neither held back
  // before nor already waiting, so nothing the program meant is lost.
  sigset_t raised;
  sigemptyset(&raised);
  for (const int signal : {SIGPIPE, SIGXFSZ}) {
    if (!sigismember(&blockedBefore_, signal) && !sigismember(&pendingBefore_, signal)) sigaddset(&raised, signal);
  }
  const timespec now{0, 0};
  while (::sigtimedwait(&raised, nullptr, &now) > 0) {
  }
  ::pthread_sigmask(SIG_SETMASK, &blockedBefore_, nullptr);
}

}  // namespace quoravel
