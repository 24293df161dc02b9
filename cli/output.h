#pragma once
// Buffered writing to a file descriptor (standard output) where every write
// is checked: a failure throws WriteError with the system's reason, so
// nothing is lost in silence and a closed pipe stops the command at once.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quoravel::cli {

class Output {
public:
  explicit Output(int fd) : fd_(fd) {}
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  // Does not flush: a failure must be reported, so the owner calls Flush().
  ~Output() = default;

  void Put(char c) {
    if (used_ == kSize) Flush();
    data_[used_++] = c;
  }
  void Put(std::string_view text);
  void PutInt(std::int64_t value);

  // Room for up to `size` (at most kRoom) bytes written straight into the
  // buffer; Advance() then takes the end of what was written.
  static constexpr std::size_t kRoom = 4096;
  char* Room(std::size_t size) {
    if (kSize - used_ < size) Flush();
    return data_ + used_;
  }
  void Advance(const char* end) { used_ = static_cast<std::size_t>(end - data_); }

  void Flush();

private:
  static constexpr std::size_t kSize = 1 << 16;
  int fd_;
  std::size_t used_ = 0;
  char data_[kSize];
};

// Writes the decimal digits of value (with a minus when negative) at out and
// returns the end of what it wrote; at most 20 characters.
char* FormatInt(char* out, std::int64_t value);

}  // namespace quoravel::cli
