#include "file_output/leftovers.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <climits>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace quoravel {
namespace {

constexpr std::array<int, 6> kEndingSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGXFSZ};

// A fixed record the signal handler can read without allocating: each slot
// is free, being filled, or on record.
enum SlotState : int { kFree, kFilling, kOnRecord };
struct Slot {
  std::atomic<int> state{kFree};
  bool folder = false;
  char path[PATH_MAX] = {};
};
std::array<Slot, 8> gSlots;
static_assert(std::atomic<int>::is_always_lock_free);

// Removes what is on record, then lets the signal end the program as it would
// have without this handler.
void RemoveLeftoversThenEnd(int signal) {
  const int saved = errno;
  for (Slot& slot : gSlots) {
    if (slot.state.load() != kOnRecord) continue;
    if (slot.folder) {
      ::rmdir(slot.path);
    } else {
      ::unlink(slot.path);
    }
  }
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  ::sigaction(signal, &fallback, nullptr);
  errno = saved;
  ::raise(signal);  // held back while this handler runs, delivered when it returns
}

sigset_t EndingSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : kEndingSignals) sigaddset(&set, signal);
  return set;
}

// Takes the ending signals whose action is still the default one.
void HandleDefaultEndingSignals() {
  struct sigaction remove {};
  remove.sa_handler = RemoveLeftoversThenEnd;
  remove.sa_mask = EndingSignalSet();
  for (int signal : kEndingSignals) {
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_DFL &&
        !(current.sa_flags & SA_SIGINFO)) {
      ::sigaction(signal, &remove, nullptr);
    }
  }
}

// Ignores `signal` where it would end the program; gives what was there.
struct sigaction IgnoreWhereEnding(int signal) {
  struct sigaction before {};
  ::sigaction(signal, nullptr, &before);
  if (!(before.sa_flags & SA_SIGINFO) &&
      (before.sa_handler == SIG_DFL || before.sa_handler == RemoveLeftoversThenEnd)) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(signal, &ignore, nullptr);
  }
  return before;
}

}  // namespace

EndingSignalsHeld::EndingSignalsHeld() {
  const sigset_t ending = EndingSignalSet();
  ::pthread_sigmask(SIG_BLOCK, &ending, &before_);
}

EndingSignalsHeld::~EndingSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

RemovedOnEndingSignal::RemovedOnEndingSignal(const std::string& path, Kind kind) : slot_(-1) {
  if (path.size() >= PATH_MAX) throw std::length_error("path too long to put on record");
  for (std::size_t i = 0; i < gSlots.size() && slot_ < 0; ++i) {
    int expected = kFree;
    if (gSlots[i].state.compare_exchange_strong(expected, kFilling)) slot_ = static_cast<int>(i);
  }
  if (slot_ < 0) throw std::length_error("too many temporary files at once");
  Slot& slot = gSlots[static_cast<std::size_t>(slot_)];
  std::memcpy(slot.path, path.c_str(), path.size() + 1);
  slot.folder = kind == Kind::Folder;
  HandleDefaultEndingSignals();
  slot.state.store(kOnRecord);
}

RemovedOnEndingSignal::~RemovedOnEndingSignal() {
  gSlots[static_cast<std::size_t>(slot_)].state.store(kFree);
}

WriteFailuresNotSignals::WriteFailuresNotSignals()
    : pipe_(IgnoreWhereEnding(SIGPIPE)), fileSize_(IgnoreWhereEnding(SIGXFSZ)) {}

WriteFailuresNotSignals::~WriteFailuresNotSignals() {
  ::sigaction(SIGPIPE, &pipe_, nullptr);
  ::sigaction(SIGXFSZ, &fileSize_, nullptr);
}

}  // namespace quoravel
