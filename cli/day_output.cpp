/*
 * Writes a day's record as the caller's text read-out, as one JSON object a line, or as a CSV row.
 * DayWriter chooses by format and writes the CSV header once, before its first row. JsonFields
 * builds the objects field by field. CsvRowWriter formats each row into fixed buffers with small
 * pointer writers and keeps the slowly changing parts (819-day station, year bearer, k'atun
 * ending, new moon and correlation) already formatted, remaking them only when their values
 * differ. A footer naming the correlation and calendar follows text output under --verbose.
 */
#include "cli/day_output.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "calendar/correlation.h"
#include "calendar/date_serial.h"
#include "calendar/iso_date.h"
#include "cli/argument_values.h"
#include "cli/output.h"
#include "messages/calendar_problems.h"
#include "messages/typed_text.h"

namespace quoravel::cli {

namespace {

// Every writer here returns the pointer just past what it wrote so calls chain; the buffer must
// have room for the text.
char* Put(char* p, std::string_view text) { return std::copy(text.begin(), text.end(), p); }

// A 64-bit number has at most 20 characters.
char* Put(char* p, std::int64_t number) { return std::to_chars(p, p + 20, number).ptr; }

// A number of 0..99, as most fields of a row are: digits, Tzolk'in and
// Haab' numbers, the Lord, the Moon's age.
char* PutSmall(char* p, std::int32_t number) {
  // The number must be in 0..99 and gets no leading zero: 7 gives "7", 42 gives "42".
  if (number >= 10) *p++ = static_cast<char>('0' + number / 10);
  *p++ = static_cast<char>('0' + number % 10);
  return p;
}

// The 0 h Julian date, half a day before the Julian day number: -0.5 for
// Julian day number 0.
char* PutJulianDate(char* p, std::int64_t julianDayNumber) {
  // Julian day number n gives n - 0.5: 2451545 gives 2451544.5, while for n below 1 the sign is
  // written first, so 0 gives -0.5 and -3 gives -3.5.
  if (julianDayNumber < 1) *p++ = '-';
  p = Put(p, julianDayNumber < 1 ? -julianDayNumber : julianDayNumber - 1);
  return Put(p, ".5");
}

char* PutLongCount(char* p, const LongCountDigits& lc) {
  // Four places each followed by a dot, then the k'in: 9.12.11.5.18.
  for (const std::int32_t digit : {lc.Baktun, lc.Katun, lc.Tun, lc.Uinal}) {
    p = PutSmall(p, digit);
    *p++ = '.';
  }
  return PutSmall(p, lc.Kin);
}

// Day n's Long Count as written (WrittenLongCountPlaces), from its digits.
char* PutWrittenLongCount(char* p, std::int64_t n, const LongCountDigits& digits) {
  // A day for which EndsEraBeforeCreation holds is written as the fixed 13.0.0.0.0.
  if (EndsEraBeforeCreation(n)) return Put(p, "13.0.0.0.0");
  const std::int64_t era = LongCountEraOf(n);
  // A positive era puts its base-20 places before the five digits, highest first: era 25 gives
  // "1.5." and then the digits; an era of 0 or below adds nothing.
  if (era > 0) {
    char places[16];
    int count = 0;
    // The places are gathered lowest first and written back to front; 16 slots hold the at most 15
    // base-20 places of a 64-bit era.
    for (std::int64_t rest = era; rest > 0; rest /= 20) places[count++] = static_cast<char>(rest % 20);
    while (count > 0) {
      p = PutSmall(p, places[--count]);
      *p++ = '.';
    }
  }
  return PutLongCount(p, digits);
}

char* PutTzolkin(char* p, const Tzolkin& tzolkin, Spelling spelling) {
  p = PutSmall(p, tzolkin.number);
  *p++ = ' ';
  return Put(p, TzolkinName(tzolkin.sign, spelling));
}

// "julian" or "gregorian": the calendar the day's date is written in.
std::string_view CalendarFieldOf(const DayFields& day) {
  return CalendarOfDay(day.julianDayNumber, day.calendar) == CivilCalendar::Julian ? "julian"
                                                                                    : "gregorian";
}

// "18:14".
char* PutMinute(char* p, std::int32_t minute) {
  // The minute of the day as HH:MM with leading zeros: 1094 gives 18:14.
  const std::int32_t hour = minute / 60;
  minute %= 60;
  *p++ = static_cast<char>('0' + hour / 10);
  *p++ = static_cast<char>('0' + hour % 10);
  *p++ = ':';
  *p++ = static_cast<char>('0' + minute / 10);
  *p++ = static_cast<char>('0' + minute % 10);
  return p;
}

// ",<new moon's date>,<its UT time>,<lunation>".
char* PutNewMoon(char* p, const DayFields& day) {
  *p++ = ',';
  // The new moon's date is written in the reckoning's calendar; FormatIsoDate returns the number
  // of characters written, which moves p on.
  p += FormatIsoDate(DateOfJulianDayNumber(day.newMoon.julianDayNumber, day.calendar), p);
  *p++ = ',';
  p = PutMinute(p, day.newMoon.minute);
  *p++ = ',';
  return Put(p, day.moon.lunation);
}

std::string_view PrecisionOf(const DayFields& day) {
  // "minute" only when the error is 0 hours, else "hour".
  return day.newMoonErrorHours == 0 ? "minute" : "hour";
}

// "X3": glyph X as C's place names it.
std::string XGlyphText(const LunarSeries& series) { return "X" + std::to_string(series.c); }

// The text a small writer made in a buffer of its own.
template <typename Writer>
std::string Written(Writer write) {
  // The writer gets the start of the 64-character buffer and returns its end; the text between is
  // copied out.
  char text[64];
  return std::string(text, write(text));
}

}  // namespace

Format FormatOf(const CommandLine& line) {
  const auto value = line.Value(kFormatOption.name);
  // No --format, or "text", gives Text; anything but text, json and csv is a usage error quoting
  // the value.
  if (!value || *value == "text") return Format::Text;
  if (*value == "json") return Format::Json;
  if (*value == "csv") return Format::Csv;
  throw UsageError("--format takes text, json or csv, not " + Quoted(*value));
}

std::string CsvHeader(std::string_view prefix) {
  std::string header;
  // Each column name gets the prefix: with prefix "p_", columns "x" and "y" give "p_x,p_y".
  for (const std::string_view column : kCsvColumns) {
    if (!header.empty()) header += ',';
    header.append(prefix).append(column);
  }
  return header;
}

std::string LongCountDigitsText(const LongCountDigits& digits) {
  return Written([&](char* p) { return PutLongCount(p, digits); });
}

std::string NewMoonDateText(const DayFields& day) {
  return DayText(day.newMoon.julianDayNumber, day.calendar);
}

std::string NewMoonTimeText(const DayFields& day) {
  return Written([&](char* p) { return PutMinute(p, day.newMoon.minute); });
}

std::string_view LunarZeroName(LunarZero zero) {
  switch (zero) {
    case LunarZero::FirstCrescent: return "first-crescent";
    case LunarZero::LastVisibility: return "last-visibility";
    // Conjunction breaks out to the return after the switch, which also answers any value outside
    // the three names.
    case LunarZero::Conjunction: break;
  }
  return "conjunction";
}

std::string LunarSeriesText(const LunarSeries& lunar) {
  // D/E of 20 is the E glyph alone, more than 20 is E and the rest as D, fewer is that many D: 26
  // gives " (E and 6 D)", 5 gives " (5 D)".
  const std::string days = lunar.days == 20  ? " (E)"
                           : lunar.days > 20 ? " (E and " + std::to_string(lunar.days - 20) + " D)"
                                             : " (" + std::to_string(lunar.days) + " D)";
  const char* zero = lunar.zero == LunarZero::FirstCrescent    ? " since the first crescent"
                     : lunar.zero == LunarZero::LastVisibility ? " since the last visibility"
                                                               : " since the new moon";
  return "D/E " + std::to_string(lunar.days) + days + zero + "; C " + std::to_string(lunar.c) +
         " under head " + std::to_string(lunar.head) + ", " + XGlyphText(lunar) + "; A " +
         std::to_string(lunar.a);
}

std::string_view CsvRowWriter::Row(const DayFields& day) {
  const DayCycles& cycles = day.cycles;
  // The station, bearer and k'atun parts are formatted on the first row and again only when one of
  // them differs from the cycles they were made for; any other row copies the saved text.
  if (!made_ || cycles.station.dayCount != madeFor_.station.dayCount ||
      cycles.bearer != madeFor_.bearer || cycles.katun != madeFor_.katun) {
    char* p = station_;
    *p++ = ',';
    p = Put(p, cycles.station.dayCount);
    *p++ = ',';
    // The buffers are not terminated, so each part's length is kept beside it.
    stationLength_ = static_cast<std::size_t>(p - station_);
    p = tail_;
    *p++ = ',';
    p = Put(p, kDirectionNames[static_cast<std::size_t>(cycles.station.direction)]);
    *p++ = ',';
    p = Put(p, kDirectionColours[static_cast<std::size_t>(cycles.station.direction)]);
    *p++ = ',';
    p = Put(p, cycles.bearer.dayCount);
    *p++ = ',';
    p = PutTzolkin(p, cycles.bearer.tzolkin, spelling_);
    *p++ = ',';
    p = Put(p, cycles.katun.dayCount);
    *p++ = ',';
    p = PutWrittenLongCount(p, cycles.katun.dayCount, cycles.katun.longCount);
    *p++ = ',';
    p = PutTzolkin(p, cycles.katun.tzolkin, spelling_);
    tailLength_ = static_cast<std::size_t>(p - tail_);
    madeFor_ = cycles;
    made_ = true;
  }

  const MayaDate& maya = day.maya;
  // The row begins with the date; FormatIsoDate returns the number of characters it wrote.
  char* p = row_ + FormatIsoDate(day.date, row_);
  *p++ = ',';
  p = Put(p, SerialOfJulianDayNumber(day.julianDayNumber));
  *p++ = ',';
  // The Julian date is written here and kept as a view, so the same text is copied again after the
  // moon part without formatting it twice.
  char* const julianDate = p;
  p = PutJulianDate(p, day.julianDayNumber);
  const std::string_view julianDateText(julianDate, static_cast<std::size_t>(p - julianDate));
  *p++ = ',';
  p = PutTzolkin(p, maya.tzolkin, spelling_);
  *p++ = ',';
  p = PutSmall(p, maya.haab.day);
  *p++ = ' ';
  p = Put(p, HaabName(maya.haab.month, spelling_));
  *p++ = ',';
  p = PutWrittenLongCount(p, maya.dayCount, maya.longCount);
  p = Put(p, ",G");
  p = PutSmall(p, maya.lord);
  *p++ = ',';
  p = Put(p, maya.dayCount);
  // The saved station part ends with a comma, so days-since, which changes each day, goes between
  // it and the saved tail.
  p = Put(p, std::string_view(station_, stationLength_));
  p = Put(p, cycles.station.daysSince);
  p = Put(p, std::string_view(tail_, tailLength_));
  *p++ = ',';
  p = Put(p, CalendarFieldOf(day));
  *p++ = ',';
  // Sign and month go here 1-based and later in the row 0-based.
  p = PutSmall(p, maya.tzolkin.sign + 1);
  *p++ = ',';
  p = PutSmall(p, maya.haab.month + 1);
  *p++ = ',';
  p = PutSmall(p, day.moon.age);
  // The moon and precision parts are formatted when first needed and again when the lunation or
  // the correlation differs from those they were made for.
  if (!moonMade_ || day.moon.lunation != moonMadeFor_ || day.correlation != correlationMadeFor_) {
    // ",<new moon's date>,<its time>,<lunation>,<correlation>,"
    char* m = PutNewMoon(moon_, day);
    *m++ = ',';
    m = Put(m, day.correlation);
    *m++ = ',';
    moonLength_ = static_cast<std::size_t>(m - moon_);
    m = precision_;
    *m++ = ',';
    m = Put(m, PrecisionOf(day));
    *m++ = ',';
    m = PutSmall(m, day.newMoonErrorHours);
    *m++ = ',';
    m = Put(m, LunarZeroName(day.lunar.zero));
    *m++ = ',';
    precisionLength_ = static_cast<std::size_t>(m - precision_);
    moonMadeFor_ = day.moon.lunation;
    correlationMadeFor_ = day.correlation;
    moonMade_ = true;
  }
  // The moon part ends with a comma, so the saved Julian date follows it as the next column.
  p = Put(p, std::string_view(moon_, moonLength_));
  p = Put(p, julianDateText);
  *p++ = ',';
  p = PutSmall(p, maya.lord);
  *p++ = ',';
  p = PutSmall(p, maya.tzolkin.sign);
  *p++ = ',';
  p = PutSmall(p, maya.haab.month);
  // The precision part begins and ends with a comma, placing the lunar series right after the
  // Haab' month.
  p = Put(p, std::string_view(precision_, precisionLength_));
  const LunarSeries& lunar = day.lunar;
  // C is written twice: as a number and after "X" as the glyph's name.
  p = PutSmall(p, lunar.days);
  *p++ = ',';
  p = PutSmall(p, lunar.c);
  *p++ = ',';
  p = PutSmall(p, lunar.head);
  p = Put(p, ",X");
  p = PutSmall(p, lunar.c);
  *p++ = ',';
  p = PutSmall(p, lunar.a);
  *p++ = '\n';
  // The view points into row_ and holds only until the next call of Row.
  return {row_, static_cast<std::size_t>(p - row_)};
}

namespace {

// The fields of one JSON object, in the order they are added; names and
// texts are the program's own, so nothing needs escaping.
class JsonFields {
public:
  // Raw puts its json in as given, and Number and Text wrap theirs first; the first field opens
  // the object with "{", later ones add ", ", so an object with no fields comes out as "}" alone.
  JsonFields& Number(std::string_view name, std::int64_t value) {
    return Raw(name, std::to_string(value));
  }
  JsonFields& Text(std::string_view name, std::string_view value) {
    return Raw(name, "\"" + std::string(value) + "\"");
  }
  JsonFields& Raw(std::string_view name, const std::string& json) {
    text_ += (text_.empty() ? "{\"" : ", \"") + std::string(name) + "\": " + json;
    return *this;
  }
  std::string Object() const { return text_ + "}"; }

private:
  std::string text_;
};

std::string JsonArray(const std::vector<std::int32_t>& values) {
  std::string text = "[";
  // A separator goes in once the text holds more than the bracket: {1, 2} gives "[1, 2]", and no
  // values give "[]".
  for (const std::int32_t v : values) text += (text.size() > 1 ? ", " : "") + std::to_string(v);
  return text + "]";
}

}  // namespace

std::string JsonObject(const DayFields& day, Spelling spelling) {
  const MayaDate& maya = day.maya;
  const LongCountDigits& lc = maya.longCount;
  const DayCycles& cycles = day.cycles;
  const auto direction = static_cast<std::size_t>(cycles.station.direction);
  const std::int64_t jdn = day.julianDayNumber;
  // Made once and put unquoted, as a JSON number, under both "julian_date" and "julian_day".
  const std::string julianDay = Written([&](char* p) { return PutJulianDate(p, jdn); });
  const LunarSeries& lunar = day.lunar;
  return JsonFields()
      .Text("date", Written([&](char* p) { return p + FormatIsoDate(day.date, p); }))
      .Text("calendar", CalendarFieldOf(day))
      .Number("serial", SerialOfJulianDayNumber(jdn))
      .Raw("julian_date", julianDay)
      .Number("tzolkin_number", maya.tzolkin.number)
      .Number("tzolkin_sign", maya.tzolkin.sign)
      .Number("tzolkin_sign_number", maya.tzolkin.sign + 1)
      .Text("tzolkin_sign_name", TzolkinName(maya.tzolkin.sign, spelling))
      .Number("haab_day", maya.haab.day)
      .Number("haab_month", maya.haab.month)
      .Number("haab_month_number", maya.haab.month + 1)
      .Text("haab_month_name", HaabName(maya.haab.month, spelling))
      .Number("baktun", lc.Baktun)
      .Number("katun", lc.Katun)
      .Number("tun", lc.Tun)
      .Number("uinal", lc.Uinal)
      .Number("kin", lc.Kin)
      .Number("lord_of_the_night", maya.lord)
      .Number("julian_day_number", jdn)
      .Text("gregorian", DayText(jdn, CivilCalendar::Gregorian))
      .Text("julian", DayText(jdn, CivilCalendar::Julian))
      .Number("day_number", maya.dayCount)
      .Raw("station_819", JsonFields()
                              .Number("day_number", cycles.station.dayCount)
                              .Number("days_since", cycles.station.daysSince)
                              .Text("direction", kDirectionNames[direction])
                              .Text("colour", kDirectionColours[direction])
                              .Object())
      .Raw("year_bearer", JsonFields()
                              .Number("day_number", cycles.bearer.dayCount)
                              .Text("tzolkin", TzolkinDayText(cycles.bearer.tzolkin, spelling))
                              .Object())
      .Raw("katun_ending", JsonFields()
                               .Number("day_number", cycles.katun.dayCount)
                               .Text("long_count", WrittenLongCountText(cycles.katun.dayCount))
                               .Text("tzolkin", TzolkinDayText(cycles.katun.tzolkin, spelling))
                               .Object())
      .Raw("moon", JsonFields()
                       .Number("age", day.moon.age)
                       .Text("new_moon_date", NewMoonDateText(day))
                       .Text("new_moon_time", NewMoonTimeText(day))
                       .Number("lunation", day.moon.lunation)
                       .Text("new_moon_precision", PrecisionOf(day))
                       .Number("new_moon_error_hours", day.newMoonErrorHours)
                       .Object())
      .Number("correlation", day.correlation)
      .Raw("julian_day", julianDay)
      .Text("lord_of_the_night_glyph", "G" + std::to_string(maya.lord))
      .Number("tzolkin_sign_index", maya.tzolkin.sign)
      .Number("haab_month_index", maya.haab.month)
      .Text("long_count", WrittenLongCountText(maya.dayCount))
      .Raw("long_count_places", JsonArray(WrittenLongCountPlaces(maya.dayCount)))
      .Raw("lunar_series", JsonFields()
                               .Text("zero", LunarZeroName(lunar.zero))
                               .Number("d_e", lunar.days)
                               .Number("c", lunar.c)
                               .Number("c_head", lunar.head)
                               .Text("x", XGlyphText(lunar))
                               .Number("a", lunar.a)
                               .Object())
      .Object();
}

void DayWriter::Write(const DayFields& day, std::string_view text) {
  // Text writes the caller's read-out as given and ignores the day; JSON writes one object a line
  // and ignores the text; CSV writes the header before this writer's first row only.
  switch (format_) {
    case Format::Text:
      out_.Put(text);
      return;
    case Format::Json:
      out_.Put(JsonObject(day, spelling_));
      out_.Put('\n');
      return;
    case Format::Csv: {
      if (!headerWritten_) {
        out_.Put(CsvHeader());
        out_.Put('\n');
        headerWritten_ = true;
      }
      out_.Put(rows_.Row(day));
      return;
    }
  }
}

std::string ReckoningFooter(const Reckoning& reckoning) {
  std::string name;
  // The first named correlation with the same day number adds its name in brackets; any other
  // correlation is given by its number alone.
  for (const NamedCorrelation& c : kNamedCorrelations) {
    if (c.julianDayNumber == reckoning.correlation) {
      name = " (" + std::string(c.name) + ")";
      break;
    }
  }
  return "correlation " + std::to_string(reckoning.correlation) + name + "; dates in the " +
         CalendarName(reckoning.calendar) + " calendar";
}

void WriteFooter(Output& out, const CommandLine& line, Format format, const Reckoning& reckoning) {
  // Only text output with --verbose gets the footer, so JSON and CSV output hold the records
  // alone.
  if (format != Format::Text || !line.Has(kVerboseOption.name)) return;
  out.Put(ReckoningFooter(reckoning) + "\n");
}

}  // namespace quoravel::cli
