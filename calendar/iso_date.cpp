#include "calendar/iso_date.h"

#include <limits>
#include <optional>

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

// A field of more digits than 64 bits hold is simply an impossible value.
std::int64_t FieldValue(std::string_view digits) {
  return ParseDecimal(digits).value_or(std::numeric_limits<std::int64_t>::max());
}

}  // namespace

IsoDateProblem ReadIsoDate(std::string_view text, CivilCalendar calendar, std::int32_t firstYear,
                           std::int32_t lastYear, CivilDate& date) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  const std::size_t first = text.find('-');
  if (first == std::string_view::npos) return IsoDateProblem::NotADate;
  const std::size_t second = text.find('-', first + 1);
  if (second == std::string_view::npos) return IsoDateProblem::NotADate;
  const std::string_view yearText = text.substr(0, first);
  const std::string_view monthText = text.substr(first + 1, second - first - 1);
  const std::string_view dayText = text.substr(second + 1);
  if (!AllDigits(yearText) || !AllDigits(monthText) || !AllDigits(dayText)) {
    return IsoDateProblem::NotADate;
  }

  const std::int64_t year = negative ? -FieldValue(yearText) : FieldValue(yearText);
  if (year < firstYear || year > lastYear) return IsoDateProblem::OutsideYears;
  const std::int64_t month = FieldValue(monthText);
  const std::int64_t day = FieldValue(dayText);
  if (!IsValidDate(year, month, day, calendar)) return IsoDateProblem::DoesNotExist;
  if (yearText.size() != 4 || monthText.size() != 2 || dayText.size() != 2) {
    return IsoDateProblem::NotCanonical;
  }
  date = {static_cast<std::int32_t>(year), static_cast<std::uint32_t>(month),
          static_cast<std::uint32_t>(day)};
  return IsoDateProblem::None;
}

int FormatIsoDate(const CivilDate& date, char* out) {
  int n = 0;
  if (date.year < 0) out[n++] = '-';
  const auto y = static_cast<unsigned>(date.year < 0 ? -date.year : date.year);
  if (y >= 10000) out[n++] = static_cast<char>('0' + y / 10000 % 10);
  out[n++] = static_cast<char>('0' + y / 1000 % 10);
  out[n++] = static_cast<char>('0' + y / 100 % 10);
  out[n++] = static_cast<char>('0' + y / 10 % 10);
  out[n++] = static_cast<char>('0' + y % 10);
  out[n++] = '-';
  out[n++] = static_cast<char>('0' + date.month / 10);
  out[n++] = static_cast<char>('0' + date.month % 10);
  out[n++] = '-';
  out[n++] = static_cast<char>('0' + date.day / 10);
  out[n++] = static_cast<char>('0' + date.day % 10);
  return n;
}

std::string DayText(std::int64_t julianDayNumber, CivilCalendar calendar) {
  char text[kIsoDateMaxLength];
  const int length = FormatIsoDate(DateOfJulianDayNumber(julianDayNumber, calendar), text);
  return std::string(text, static_cast<std::size_t>(length));
}

}  // namespace quoravel
