#include "cli/cli_io.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include "cli/commands.h"

namespace quoravel::cli {

CivilDate ParseDateArgument(const char* text) {
  CivilDate date;
  if (ParseIsoDate(text, date)) return date;
  // Tell a malformed text from a well-formed but impossible or out-of-range date.
  unsigned y = 0, m = 0, d = 0;
  char tail = 0;
  if (std::sscanf(text, "%u-%u-%u%c", &y, &m, &d, &tail) == 3) {
    if (y < 1 || y > 9999)
      throw CliError("date '" + std::string(text) + "' is outside 0001-01-01..9999-12-31");
    if (m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonth(y, m))
      throw CliError("date '" + std::string(text) + "' must be written YYYY-MM-DD");
    throw CliError("date '" + std::string(text) + "' does not exist");
  }
  throw CliError("'" + std::string(text) + "' is not a date of the form YYYY-MM-DD");
}

long ParseCountArgument(const char* text, const char* option, long min, long max) {
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || value < min || value > max)
    throw CliError(std::string(option) + " takes a whole number from " + std::to_string(min) +
                   " to " + std::to_string(max) + ", not '" + text + "'");
  return value;
}

void OutBuffer::PutInt(std::int64_t value) {
  char digits[20];
  int n = 0;
  std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value)
                                      : static_cast<std::uint64_t>(value);
  do {
    digits[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) Put('-');
  while (n > 0) Put(digits[--n]);
}

void OutBuffer::PutIsoDate(const CivilDate& date) {
  char text[10];
  FormatIsoDate(date, text);
  Put(std::string_view(text, 10));
}

void OutBuffer::Flush() {
  if (used_ != 0) std::fwrite(data_, 1, used_, stream_);
  used_ = 0;
}

}  // namespace quoravel::cli
