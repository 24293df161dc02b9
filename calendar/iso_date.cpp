#include "calendar/iso_date.h"

#include <limits>

#include "calendar/decimal_number.h"

namespace quoravel {

namespace {

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

std::optional<IsoDateFields> ReadIsoDate(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  const std::size_t first = text.find('-');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = text.find('-', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const std::string_view year = text.substr(0, first);
  const std::string_view month = text.substr(first + 1, second - first - 1);
  const std::string_view day = text.substr(second + 1);
  if (!AllDigits(year) || !AllDigits(month) || !AllDigits(day)) return std::nullopt;

  IsoDateFields fields;
  const auto y = ParseDecimal(year);
  fields.year = y ? *y : std::numeric_limits<std::int64_t>::max();
  if (negative) fields.year = -fields.year;
  // Months and days of more digits than fit are simply impossible values.
  fields.month = ParseDecimal(month).value_or(std::numeric_limits<std::int64_t>::max());
  fields.day = ParseDecimal(day).value_or(std::numeric_limits<std::int64_t>::max());
  fields.canonical = year.size() == 4 && month.size() == 2 && day.size() == 2;
  return fields;
}

int FormatIsoDate(std::int32_t year, unsigned month, unsigned day, char* out) {
  int n = 0;
  if (year < 0) out[n++] = '-';
  const auto y = static_cast<unsigned>(year < 0 ? -year : year);
  if (y >= 10000) out[n++] = static_cast<char>('0' + y / 10000 % 10);
  out[n++] = static_cast<char>('0' + y / 1000 % 10);
  out[n++] = static_cast<char>('0' + y / 100 % 10);
  out[n++] = static_cast<char>('0' + y / 10 % 10);
  out[n++] = static_cast<char>('0' + y % 10);
  out[n++] = '-';
  out[n++] = static_cast<char>('0' + month / 10);
  out[n++] = static_cast<char>('0' + month % 10);
  out[n++] = '-';
  out[n++] = static_cast<char>('0' + day / 10);
  out[n++] = static_cast<char>('0' + day % 10);
  return n;
}

}  // namespace quoravel
