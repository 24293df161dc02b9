#pragma once
// How the commands that print days write each one: as text for people,
// each command its own lines, or as records for programs: JSON Lines, one
// object per day, or CSV with a header and the columns of table.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "calendar/day_walk.h"
#include "calendar/maya_date_text.h"
#include "calendar/maya_names.h"
#include "cli/commands.h"

namespace quoravel::cli {

class Output;

enum class Format { Text, Json, Csv };

inline constexpr OptionDescription kFormatOption = {
    "format", "text|json|csv",
    "text for people (the default); json, JSON Lines, one object per day;\n"
    "or csv, a header and then one row per day with the columns of table"};
Format FormatOf(const CommandLine& line);

// The columns of a day's CSV row, in order. The nested fields of the JSON
// object are flattened with underscores. Indexes count from 0, as the
// program's tables do (tzolkin_sign_index 19 is Ahau, haab_month_index 18
// is Uayeb); the numbers count from 1, as the help and the window do (Ahau
// is day sign 20, Uayeb month 19). The columns after moon_lunation came
// later; those before keep their places. julian_date is the Julian Day at
// 0 h, which julian_day repeats under a name no one reads as a date of
// the Julian calendar.
inline constexpr std::array<std::string_view, 37> kCsvColumns = {
    "date",
    "serial",
    "julian_date",
    "tzolkin",
    "haab",
    "long_count",
    "lord_of_the_night",
    "day_number",
    "station_819_day_number",
    "station_819_days_since",
    "station_819_direction",
    "station_819_colour",
    "year_bearer_day_number",
    "year_bearer_tzolkin",
    "katun_ending_day_number",
    "katun_ending_long_count",
    "katun_ending_tzolkin",
    "calendar",
    "tzolkin_sign_number",
    "haab_month_number",
    "moon_age",
    "moon_new_moon_date",
    "moon_new_moon_time",
    "moon_lunation",
    "correlation",
    "julian_day",
    "lord_of_the_night_number",
    "tzolkin_sign_index",
    "haab_month_index",
    "moon_new_moon_precision",
    "moon_new_moon_error_hours",
    "lunar_series_zero",
    "lunar_series_d_e",
    "lunar_series_c",
    "lunar_series_c_head",
    "lunar_series_x",
    "lunar_series_a",
};

// The header line, each column name after `prefix` ("from_date,...").
std::string CsvHeader(std::string_view prefix = "");

// Writes the CSV rows of days, each with its line end. The columns that
// come from the 819-day station's day, the year bearer and the k'atun
// ending stay the same for hundreds of days, so their text is made once
// for each station, year and k'atun; the Moon's once a lunation; the other
// columns are written afresh for every row.
class CsvRowWriter {
public:
  explicit CsvRowWriter(Spelling spelling) : spelling_(spelling) {}

  // Valid until the next call.
  std::string_view Row(const DayFields& day);

private:
  // A row is under 400 characters: dates of at most 12, numbers of at
  // most 20 characters, and names of at most 15.
  static constexpr std::size_t kMaxRowLength = 640;
  static constexpr std::size_t kMaxPartLength = 160;

  Spelling spelling_;
  bool made_ = false;
  DayCycles madeFor_;
  char row_[kMaxRowLength];
  char station_[kMaxPartLength];  // ",<station day number>,"
  std::size_t stationLength_ = 0;
  char tail_[kMaxPartLength];  // ",<direction>,<colour>,<year bearer>,<k'atun ending>\n"
  std::size_t tailLength_ = 0;
  // ",<new moon's date>,<its time>,<lunation>,<correlation>,", made once a
  // lunation, and ",<precision>,<error hours>,<the Lunar Series' zero>,".
  bool moonMade_ = false;
  std::int64_t moonMadeFor_ = 0;
  std::int64_t correlationMadeFor_ = 0;
  char moon_[kMaxPartLength];
  std::size_t moonLength_ = 0;
  char precision_[kMaxPartLength];
  std::size_t precisionLength_ = 0;
};

// The JSON object of one day, on one line without its line end.
std::string JsonObject(const DayFields& day, Spelling spelling);

// "9.18.0.0.0": a Long Count as its digits.
std::string LongCountDigitsText(const LongCountDigits& digits);

// "2000-01-06" and "18:14": the UT date and time of a day's last new moon
// (to the hour outside the years the new moons are known to the minute).
std::string NewMoonDateText(const DayFields& day);
std::string NewMoonTimeText(const DayFields& day);

// "conjunction", "first-crescent" or "last-visibility".
std::string_view LunarZeroName(LunarZero zero);

// "D/E 28 (E and 8 D) since the new moon; C 5 under head 2, X5; A 30".
std::string LunarSeriesText(const LunarSeries& lunar);

// Writes each day in the chosen format: its text as the command made it,
// or its record; the CSV header goes out before the first row.
class DayWriter {
public:
  DayWriter(Output& out, Format format, Spelling spelling)
      : out_(out), format_(format), spelling_(spelling), rows_(spelling) {}

  void Write(const DayFields& day, std::string_view text);

private:
  Output& out_;
  Format format_;
  Spelling spelling_;
  CsvRowWriter rows_;
  bool headerWritten_ = false;
};

// --verbose: a footer under text that names the correlation and the
// calendar the days were reckoned with.
inline constexpr OptionDescription kVerboseOption = {
    "verbose", nullptr,
    "with text, end with a line that names the correlation and the calendar\n"
    "(JSON and CSV name them in every record)"};
// "correlation 584283 (gmt); dates in the Gregorian calendar".
std::string ReckoningFooter(const Reckoning& reckoning);
// Writes the footer when --verbose asks for it and the format is text.
void WriteFooter(Output& out, const CommandLine& line, Format format, const Reckoning& reckoning);

}  // namespace quoravel::cli
