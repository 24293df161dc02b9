#pragma once
// Shared helpers of the subcommands: strict argument parsing and a buffered
// writer that formats rows without allocating.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "calendar/date_serial.h"

namespace quoravel::cli {

// Parses YYYY-MM-DD; throws CliError naming what is wrong with the text.
CivilDate ParseDateArgument(const char* text);
// Parses a whole number in [min, max]; throws CliError naming the option.
long ParseCountArgument(const char* text, const char* option, long min, long max);

// Appends text to a fixed buffer and writes it to a stream when full.
class OutBuffer {
public:
  explicit OutBuffer(std::FILE* stream) : stream_(stream) {}
  OutBuffer(const OutBuffer&) = delete;
  OutBuffer& operator=(const OutBuffer&) = delete;
  ~OutBuffer() { Flush(); }

  void Put(char c) {
    if (used_ == kSize) Flush();
    data_[used_++] = c;
  }
  void Put(std::string_view text) {
    for (char c : text) Put(c);
  }
  void PutInt(std::int64_t value);
  void PutIsoDate(const CivilDate& date);
  void Flush();

private:
  static constexpr std::size_t kSize = 1 << 16;
  std::FILE* stream_;
  std::size_t used_ = 0;
  char data_[kSize];
};

}  // namespace quoravel::cli
