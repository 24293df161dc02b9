#pragma once
// The writer's parts that touch a descriptor: owning it, writing all of a
// buffer into it with a stall limit, progress and cancel, and keeping
// SIGPIPE and SIGXFSZ from ending the program meanwhile.
#include <signal.h>

#include <string_view>

#include "file_output/file_write.h"

namespace quoravel {

// WriteAll's results besides 0 and an errno value.
inline constexpr int kStalled = -1;
inline constexpr int kCancelled = -2;

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor();
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes it now; errno of a failed close, else 0.
  int Close();

 private:
  int fd_;
};

// Writes all bytes at the descriptor's position, waiting for room in a pipe
// up to the rules' stall limit; 0, an errno value, kStalled or kCancelled.
int WriteAll(int fd, std::string_view bytes, const FileWriteRules& rules);

// Whether the rules ask the write to stop.
bool Cancelled(const FileWriteRules& rules);

// For its life, SIGPIPE and SIGXFSZ raised by this thread's writes are held
// back and dropped, so the writes fail with EPIPE and EFBIG instead; the
// signal actions of the program are not touched.
class WriteSignalsAsErrors {
 public:
  WriteSignalsAsErrors();
  ~WriteSignalsAsErrors();
  WriteSignalsAsErrors(const WriteSignalsAsErrors&) = delete;
  WriteSignalsAsErrors& operator=(const WriteSignalsAsErrors&) = delete;

 private:
  sigset_t blockedBefore_;
  sigset_t pendingBefore_;
};

}  // namespace quoravel
