#include "calendar/day_reading.h"

#include <cctype>
#include <cstdlib>
#include <limits>
#include <vector>

#include "calendar/decimal_number.h"
#include "calendar/long_count_days.h"
#include "calendar/maya_date.h"
#include "calendar/maya_date_pattern.h"
#include "calendar/maya_date_text.h"
#include "calendar/typed_words.h"

namespace quoravel {

namespace {

constexpr std::string_view kJulianDayPrefix = "jdn:";

// "jdn:" in any letter case.
bool StartsWithDayNumberPrefix(std::string_view text) {
  if (text.size() < kJulianDayPrefix.size()) return false;
  for (std::size_t i = 0; i < kJulianDayPrefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != kJulianDayPrefix[i]) return false;
  }
  return true;
}

// How a year is counted when a word names the era: before the common era
// (1 BCE is the astronomical year 0) or in it.
enum class YearEra { None, BeforeCommonEra, CommonEra };

YearEra EraOfWord(std::string_view word) {
  std::string letters;
  for (const char c : word) {
    if (c != '.') letters += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  if (letters == "BCE" || letters == "BC") return YearEra::BeforeCommonEra;
  if (letters == "CE" || letters == "AD") return YearEra::CommonEra;
  return YearEra::None;
}

// The three numbers of a short date in its order, or false when the text
// is not of that shape.
bool ReadShortDateFields(std::string_view text, const ShortDateForm& form, DateFields& fields) {
  std::int64_t numbers[3];
  for (int i = 0; i < 3; ++i) {
    const std::size_t end = i < 2 ? text.find(form.separator) : text.size();
    if (end == std::string_view::npos) return false;
    const std::string_view digits = text.substr(0, end);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
      return false;
    }
    numbers[i] = ParseDecimal(digits).value_or(std::numeric_limits<std::int64_t>::max());
    text.remove_prefix(i < 2 ? end + 1 : end);
  }
  using Order = ShortDateForm::Order;
  switch (form.order) {
    case Order::DayMonthYear: fields = {numbers[2], numbers[1], numbers[0], true}; break;
    case Order::MonthDayYear: fields = {numbers[2], numbers[0], numbers[1], true}; break;
    case Order::YearMonthDay: fields = {numbers[0], numbers[1], numbers[2], true}; break;
  }
  return true;
}

DayReading Refused(DayProblem problem) {
  DayReading reading;
  reading.problem = problem;
  return reading;
}

DayReading ReadDayNumber(std::string_view text, CivilCalendar calendar) {
  // "jdn:" in any case, then a whole number.
  const DayRange range = WholeRange(calendar);
  const std::string_view number = text.substr(kJulianDayPrefix.size());
  std::int64_t value = 0;
  const NumberProblem problem = ReadWholeNumber(number, value);
  if (problem == NumberProblem::NotANumber) return Refused(DayProblem::NotADayNumber);
  if (problem == NumberProblem::TooLarge && !number.starts_with('-')) {
    return Refused(DayProblem::DayNumberTooLarge);
  }
  if (problem == NumberProblem::TooLarge || value < range.first || value > range.last) {
    return Refused(DayProblem::DayNumberOutside);
  }
  DayReading reading;
  reading.julianDayNumber = value;
  return reading;
}

// A day written as a Long Count, alone or followed by its Calendar Round
// and Lord of the Night: "9.9.2.4.8" or "9.9.2.4.8 5 Lamat 1 Mol G7".
DayReading ReadLongCountDay(std::string_view text, const Reckoning& reckoning) {
  MayaDateProblem problem;
  const auto pattern = ParseMayaDatePattern(text, problem);
  if (!pattern) {
    DayReading reading = Refused(DayProblem::NotAMayaDate);
    reading.mayaProblem = problem;
    return reading;
  }
  if (HasWildcard(*pattern)) return Refused(DayProblem::MayaDateWildcard);
  DayReading reading;
  reading.longCount = LongCountPatternText(pattern->longCount, pattern->era);
  reading.pattern = *pattern;
  const std::vector<std::int64_t> days =
      DaysOfLongCount(*pattern, WholeRange(reckoning.calendar), reckoning);
  if (days.empty()) {
    reading.problem = DayProblem::LongCountNoDay;
    reading.inChosenEra = !pattern->era && reckoning.era;
    return reading;
  }
  std::vector<std::int64_t> fitting;
  for (const std::int64_t n : days) {
    if (Fits(*pattern, MayaDateOf(n))) fitting.push_back(n);
  }
  if (fitting.empty()) {
    reading.problem = DayProblem::RoundFitsNoDay;
    reading.longCountDays = days;
    return reading;
  }
  // The current era's day (its day count is the value itself), or the day
  // nearest to it.
  const std::int64_t value = ValueOfLongCount(pattern->longCount);
  std::int64_t chosen = fitting.front();
  for (const std::int64_t n : fitting) {
    if (std::abs(n - value) < std::abs(chosen - value)) chosen = n;
  }
  reading.julianDayNumber = chosen + reckoning.correlation;
  reading.otherDays = fitting.size() - 1;
  reading.currentEra = chosen == value;
  return reading;
}

}  // namespace

DayReading ReadDay(std::string_view typed, const Reckoning& reckoning,
                   std::optional<ShortDateForm> shortDate) {
  std::vector<std::string> words = TypedWords(typed);
  YearEra era = YearEra::None;
  if (words.size() >= 2 && (era = EraOfWord(words.back())) != YearEra::None) {
    words.pop_back();
  } else if (words.size() >= 2 && EraOfWord(words.front()) == YearEra::CommonEra) {
    era = YearEra::CommonEra;
    words.erase(words.begin());
  }
  const std::string text = JoinedWords(words);
  // YYYY-MM-DD comes first, even where the short form is written with
  // dashes too; then the short form asked for.
  DateFields iso;
  const bool isIso = ReadIsoDateFields(text, iso);
  DateFields fields;
  bool isDate = false;
  if (shortDate && !(isIso && iso.canonical)) isDate = ReadShortDateFields(text, *shortDate, fields);
  if (!isDate && era == YearEra::None) {
    if (StartsWithDayNumberPrefix(text)) {
      DayReading reading = ReadDayNumber(text, reckoning.calendar);
      reading.form = DayForm::DayNumber;
      return reading;
    }
    if (text.find('.') != std::string_view::npos) {
      DayReading reading = ReadLongCountDay(text, reckoning);
      reading.form = DayForm::LongCount;
      return reading;
    }
  }
  if (!isDate) {
    isDate = isIso;
    fields = iso;
  }
  if (!isDate || (era != YearEra::None && fields.year < 1)) return Refused(DayProblem::NotADay);
  if (era == YearEra::BeforeCommonEra) fields.year = 1 - fields.year;
  CivilDate date;
  switch (CheckDateFields(fields, reckoning.calendar, kFirstYear, kLastYear, date)) {
    case IsoDateProblem::None: {
      DayReading reading;
      reading.julianDayNumber = JulianDayNumberOf(date, reckoning.calendar);
      return reading;
    }
    case IsoDateProblem::NotADate: return Refused(DayProblem::NotADay);
    case IsoDateProblem::OutsideYears: return Refused(DayProblem::DateOutsideYears);
    case IsoDateProblem::DoesNotExist: return Refused(DayProblem::DateDoesNotExist);
    case IsoDateProblem::NotCanonical: break;
  }
  return Refused(DayProblem::DateNotCanonical);
}

}  // namespace quoravel
