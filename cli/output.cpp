#include "cli/output.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "cli/commands.h"

namespace quoravel::cli {

namespace {

// "00", "01", ... "99": two digits at a time.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

}  // namespace

char* FormatInt(char* out, std::int64_t value) {
  std::uint64_t magnitude =
      value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  if (value < 0) *out++ = '-';
  char digits[20];
  char* p = digits + sizeof digits;
  while (magnitude >= 100) {
    p -= 2;
    std::memcpy(p, kDigitPairs + 2 * (magnitude % 100), 2);
    magnitude /= 100;
  }
  if (magnitude >= 10) {
    p -= 2;
    std::memcpy(p, kDigitPairs + 2 * magnitude, 2);
  } else {
    *--p = static_cast<char>('0' + magnitude);
  }
  const auto length = static_cast<std::size_t>(digits + sizeof digits - p);
  std::memcpy(out, p, length);
  return out + length;
}

void Output::Put(std::string_view text) {
  while (!text.empty()) {
    if (used_ == kSize) Flush();
    const std::size_t n = std::min(text.size(), kSize - used_);
    std::memcpy(data_ + used_, text.data(), n);
    used_ += n;
    text.remove_prefix(n);
  }
}

void Output::PutInt(std::int64_t value) {
  char* p = Room(20);
  Advance(FormatInt(p, value));
}

void Output::Flush() {
  const char* data = data_;
  std::size_t left = used_;
  used_ = 0;
  while (left > 0) {
    const ssize_t written = ::write(fd_, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      throw WriteError(std::strerror(errno));
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
}

}  // namespace quoravel::cli
