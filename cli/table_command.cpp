// quoravel-cli table FROM TO: one CSV row per day. The days are walked one
// at a time, each field moved on by one, and each row is written straight
// into the output buffer, so the whole range costs little more than its bytes.
#include <array>
#include <cstring>
#include <string_view>

#include "calendar/day_walk.h"
#include "calendar/iso_date.h"
#include "calendar/maya_names.h"
#include "cli/argument_values.h"
#include "cli/commands.h"
#include "cli/output.h"

namespace quoravel::cli {

namespace {

constexpr ArgumentDescription kArguments[] = {
    {"FROM", "the first day, YYYY-MM-DD, from -9999-01-01"},
    {"TO", "the last day, YYYY-MM-DD, not before FROM, up to 9999-12-31"},
};

constexpr OptionDescription kOptions[] = {kSpellingOption, kCalendarOption, kCorrelationOption};

constexpr std::size_t kMaxRowLength = 128;

// A short text (at most 16 characters) kept in a fixed slot, so that writing
// it is one fixed-size copy.
struct Slot {
  char text[16] = {};
  std::size_t length = 0;

  void Set(std::string_view value) {
    std::memcpy(text, value.data(), value.size());
    length = value.size();
  }
  char* Put(char* p) const {
    std::memcpy(p, text, sizeof text);
    return p + length;
  }
};

// 0..99 without leading zeros.
char* PutSmall(char* p, std::int32_t value) {
  if (value >= 10) *p++ = static_cast<char>('0' + value / 10);
  *p++ = static_cast<char>('0' + value % 10);
  return p;
}

// The decimal text of a number that goes up by one from row to row: its last
// two digits are kept as a number and written directly, the digits above
// them are formatted again only when those two wrap or the sign changes.
class CountingText {
public:
  explicit CountingText(std::int64_t value) : value_(value) { Remake(); }

  void Increment() {
    ++value_;
    if (value_ > 0 && low_ < 99) {
      ++low_;  // 0 to 1 too: "0" has no digits above the last two
    } else if (value_ < 0 && low_ > 0) {
      --low_;  // the magnitude shrinks
    } else {
      Remake();
    }
  }

  char* Put(char* p) const {
    p = head_.Put(p);
    if (low_ >= 10 || hasHighDigits_) *p++ = static_cast<char>('0' + low_ / 10);
    *p++ = static_cast<char>('0' + low_ % 10);
    return p;
  }

private:
  void Remake() {
    const std::uint64_t magnitude =
        value_ < 0 ? 0 - static_cast<std::uint64_t>(value_) : static_cast<std::uint64_t>(value_);
    low_ = static_cast<int>(magnitude % 100);
    hasHighDigits_ = magnitude >= 100;
    head_.Set(std::string(value_ < 0 ? "-" : "") +
              (hasHighDigits_ ? std::to_string(magnitude / 100) : std::string()));
  }

  std::int64_t value_;
  int low_ = 0;  // the last two digits of the magnitude
  bool hasHighDigits_ = false;
  Slot head_;
};

// The texts of the row that do not change every day, remade only when they
// change: the year and month of the date, the Long Count above the Kin, and
// the name tables of the chosen spelling.
class RowWriter {
public:
  RowWriter(Spelling spelling, const DayFields& first)
      : serial_(SerialOfJulianDayNumber(first.julianDayNumber)),
        julianDate_(first.julianDayNumber - 1) {
    for (std::int32_t n = 1; n <= 13; ++n) {
      for (std::int32_t s = 0; s < 20; ++s) {
        tzolkin_[TzolkinSlot({n, s})].Set(std::to_string(n) + " " +
                                          std::string(TzolkinName(s, spelling)));
      }
    }
    for (std::int32_t m = 0; m < 19; ++m) {
      for (std::int32_t d = 0; d < 20; ++d) {
        haab_[HaabSlot({d, m})].Set(std::to_string(d) + " " + std::string(HaabName(m, spelling)));
      }
    }
  }

  // Writes the row of `day`, which is the first day or the day after the
  // last one written.
  char* Put(char* p, const DayFields& day) {
    if (day.date.day == 1 || yearMonth_.length == 0) {
      char iso[kIsoDateMaxLength];
      const int length = FormatIsoDate(day.date.year, day.date.month, day.date.day, iso);
      yearMonth_.Set(std::string_view(iso, static_cast<std::size_t>(length - 2)));
    }
    p = yearMonth_.Put(p);
    *p++ = static_cast<char>('0' + day.date.day / 10);
    *p++ = static_cast<char>('0' + day.date.day % 10);
    *p++ = ',';
    p = serial_.Put(p);
    *p++ = ',';
    // The 0 h Julian date, half a day before the Julian day number: its whole
    // part and ".5", with a minus from Julian day number 0 (-0.5) down.
    if (day.julianDayNumber >= 1) {
      p = julianDate_.Put(p);
    } else {
      *p++ = '-';
      p = FormatInt(p, -day.julianDayNumber);
    }
    std::memcpy(p, ".5,", 3);
    p += 3;
    p = tzolkin_[TzolkinSlot(day.maya.tzolkin)].Put(p);
    *p++ = ',';
    p = haab_[HaabSlot(day.maya.haab)].Put(p);
    *p++ = ',';
    const LongCountDigits& lc = day.maya.longCount;
    if (lc.Kin == 0 || aboveKin_.length == 0) {
      char* q = aboveKin_.text;
      for (const std::int32_t digit : {lc.Baktun, lc.Katun, lc.Tun, lc.Uinal}) {
        q = PutSmall(q, digit);
        *q++ = '.';
      }
      aboveKin_.length = static_cast<std::size_t>(q - aboveKin_.text);
    }
    p = aboveKin_.Put(p);
    p = PutSmall(p, lc.Kin);
    *p++ = ',';
    *p++ = 'G';
    *p++ = static_cast<char>('0' + day.maya.lord);
    *p++ = '\n';
    serial_.Increment();
    julianDate_.Increment();
    return p;
  }

private:
  static std::size_t TzolkinSlot(Tzolkin t) {
    return static_cast<std::size_t>(t.number * 20 + t.sign);
  }
  static std::size_t HaabSlot(Haab h) { return static_cast<std::size_t>(h.month * 20 + h.day); }

  std::array<Slot, 14 * 20> tzolkin_;
  std::array<Slot, 19 * 20> haab_;
  CountingText serial_;
  CountingText julianDate_;  // the Julian day number minus one
  Slot yearMonth_;
  Slot aboveKin_;
};

int RunTable(const CommandLine& line, Output& out) {
  const Spelling spelling = SpellingOf(line);
  const Reckoning reckoning = ReckoningOf(line);
  const std::int64_t first = ParseDayArgument(line.arguments[0], reckoning.calendar);
  const std::int64_t last = ParseDayArgument(line.arguments[1], reckoning.calendar);
  if (first > last) throw UsageError("FROM must not be later than TO");

  DayFields day = DayFieldsOf(first, reckoning.calendar, reckoning.correlation);
  RowWriter writer(spelling, day);
  out.Put("date,serial,julian_date,tzolkin,haab,long_count,lord_of_the_night\n");
  while (true) {
    out.Advance(writer.Put(out.Room(kMaxRowLength), day));
    if (day.julianDayNumber == last) break;
    StepOneDay(day, reckoning.calendar);
  }
  return 0;
}

}  // namespace

const CommandDescription kTableCommand = {
    "table",
    "table FROM TO [--spelling S] [--calendar C] [--correlation VALUE]",
    "CSV, one row per day from FROM to TO",
    "Prints one CSV row per day from FROM to TO inclusive, with a header:\n"
    "the date, its serial (days from 1899-12-30), its Julian date at 0 h,\n"
    "the Tzolkin and Haab dates, the Long Count and the Lord of the Night.\n",
    kArguments,
    kOptions,
    2,
    2,
    "table 2012-12-21 2012-12-31",
    RunTable,
};

}  // namespace quoravel::cli
