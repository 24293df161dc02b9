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

bool ReadIsoDateFields(std::string_view text, DateFields& fields) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  const std::size_t first = text.find('-');
  if (first == std::string_view::npos) return false;
  const std::size_t second = text.find('-', first + 1);
  if (second == std::string_view::npos) return false;
  const std::string_view yearText = text.substr(0, first);
  const std::string_view monthText = text.substr(first + 1, second - first - 1);
  const std::string_view dayText = text.substr(second + 1);
  if (!AllDigits(yearText) || !AllDigits(monthText) || !AllDigits(dayText)) return false;
  fields.year = negative ? -FieldValue(yearText) : FieldValue(yearText);
  fields.month = FieldValue(monthText);
  fields.day = FieldValue(dayText);
  fields.canonical = monthText.size() == 2 && dayText.size() == 2;
  return true;
}

IsoDateProblem CheckDateFields(const DateFields& fields, CivilCalendar calendar,
                               std::int32_t firstYear, std::int32_t lastYear, CivilDate& date) {
  if (fields.year < firstYear || fields.year > lastYear) return IsoDateProblem::OutsideYears;
  if (!IsValidDate(fields.year, fields.month, fields.day, calendar)) {
    return IsoDateProblem::DoesNotExist;
  }
  if (!fields.canonical) return IsoDateProblem::NotCanonical;
  date = {static_cast<std::int32_t>(fields.year), static_cast<std::uint32_t>(fields.month),
          static_cast<std::uint32_t>(fields.day)};
  return IsoDateProblem::None;
}

IsoDateProblem ReadIsoDate(std::string_view text, CivilCalendar calendar, std::int32_t firstYear,
                           std::int32_t lastYear, CivilDate& date) {
  DateFields fields;
  if (!ReadIsoDateFields(text, fields)) return IsoDateProblem::NotADate;
  return CheckDateFields(fields, calendar, firstYear, lastYear, date);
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
