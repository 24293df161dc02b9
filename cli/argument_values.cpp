#include "cli/argument_values.h"

#include <string>

#include "calendar/decimal_number.h"
#include "calendar/iso_date.h"
#include "calendar/quoted_text.h"

namespace quoravel::cli {

CivilDate ParseDateArgument(std::string_view text) {
  const auto fields = ReadIsoDate(text);
  if (!fields) throw UsageError(Quoted(text) + " is not a date of the form YYYY-MM-DD");
  if (fields->year < 1 || fields->year > 9999) {
    throw UsageError("date " + Quoted(text) + " is outside 0001-01-01..9999-12-31");
  }
  const auto year = static_cast<unsigned>(fields->year);
  if (fields->month < 1 || fields->month > 12 || fields->day < 1 ||
      fields->day > DaysInMonth(year, static_cast<unsigned>(fields->month))) {
    throw UsageError("date " + Quoted(text) + " does not exist");
  }
  if (!fields->canonical) throw UsageError("date " + Quoted(text) + " must be written YYYY-MM-DD");
  return {static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(fields->month),
          static_cast<std::uint16_t>(fields->day)};
}

std::int64_t ParseIntegerArgument(std::string_view text, std::string_view what, std::int64_t min,
                                  std::int64_t max) {
  const auto value = ParseDecimal(text);
  if (!value || *value < min || *value > max) {
    throw UsageError(std::string(what) + " takes a whole number from " + std::to_string(min) +
                     " to " + std::to_string(max) + ", not " + Quoted(text));
  }
  return *value;
}

Spelling SpellingOf(const CommandLine& line) {
  const auto value = line.Value(kSpellingOption.name);
  if (!value || *value == "colonial") return Spelling::Colonial;
  if (*value == "modern") return Spelling::Modern;
  throw UsageError("--spelling takes colonial or modern, not " + Quoted(*value));
}

}  // namespace quoravel::cli
