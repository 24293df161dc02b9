#include "file_output/leftovers.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <stdexcept>

namespace quoravel {
namespace {

// Each slot is free, being filled, or on record; a signal handler reads
// only the slots on record, whose path is whole.
enum SlotState : int { kFree, kFilling, kOnRecord };
struct Slot {
  std::atomic<int> state{kFree};
  bool folder = false;
  char path[PATH_MAX] = {};
};
std::array<Slot, 16> gSlots;
static_assert(std::atomic<int>::is_always_lock_free);

}  // namespace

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
  slot.state.store(kOnRecord);
}

RemovedOnEndingSignal::~RemovedOnEndingSignal() {
  gSlots[static_cast<std::size_t>(slot_)].state.store(kFree);
}

void RemoveRecordedLeftovers() {
  const int saved = errno;
  // Files first, so a folder that held only recorded files is empty.
  for (const bool folders : {false, true}) {
    for (Slot& slot : gSlots) {
      if (slot.state.load() != kOnRecord || slot.folder != folders) continue;
      if (folders) {
        ::rmdir(slot.path);
      } else {
        ::unlink(slot.path);
      }
    }
  }
  errno = saved;
}

}  // namespace quoravel
