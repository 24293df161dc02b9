// quoravel-cli date: the window's read-outs of one day.
#include <cstdio>
#include <string>

#include "calendar/calendar_round.h"
#include "calendar/iso_date.h"
#include "calendar/long_count.h"
#include "calendar/maya_names.h"
#include "cli/argument_values.h"
#include "cli/commands.h"
#include "cli/output.h"

namespace quoravel::cli {

namespace {

constexpr ArgumentDescription kArguments[] = {
    {"YYYY-MM-DD", "the day, from 0001-01-01 to 9999-12-31 (default: today)"},
};

constexpr OptionDescription kOptions[] = {
    {"json", nullptr, "one JSON object with every field instead of four lines"},
    kSpellingOption,
};

int RunDate(const CommandLine& line, Output& out) {
  const Spelling spelling = SpellingOf(line);
  const bool json = line.Has("json");
  const CivilDate date =
      line.arguments.empty() ? DecodeDate(quoravel::Date()) : ParseDateArgument(line.arguments[0]);

  CalendarState state;
  SetCalendarDate(state, date.year, date.month, date.day);
  LongCountDigits lc;
  const std::string longCount = LongCountText(state.JulianDate, lc);
  const double serial = state.JulianDate - state.JulianOffset;
  char iso[kIsoDateMaxLength + 1] = {};
  FormatIsoDate(date.year, date.month, date.day, iso);

  const std::string tzolkinSign(TzolkinName(state.TzolkinSign, spelling));
  const std::string haabMonth(HaabName(state.HaabMonth, spelling));
  std::string text(512, '\0');
  int length = 0;
  if (json) {
    length = std::snprintf(
        text.data(), text.size(),
        "{\"date\": \"%s\", \"serial\": %.0f, \"julian_date\": %.1f, "
        "\"tzolkin_number\": %d, \"tzolkin_sign\": %d, \"tzolkin_sign_name\": \"%s\", "
        "\"haab_day\": %d, \"haab_month\": %d, \"haab_month_name\": \"%s\", "
        "\"baktun\": %d, \"katun\": %d, \"tun\": %d, \"uinal\": %d, \"kin\": %d, "
        "\"gear_angle\": %.17g}\n",
        iso, serial, state.JulianDate, state.TzolkinNumber, state.TzolkinSign, tzolkinSign.c_str(),
        state.HaabDay, state.HaabMonth, haabMonth.c_str(), lc.Baktun, lc.Katun, lc.Tun, lc.Uinal,
        lc.Kin, state.GearAngle);
  } else {
    length = std::snprintf(text.data(), text.size(), "Tzolkin %d %s\nHaab %d %s\n%s\n%s\n",
                           state.TzolkinNumber, tzolkinSign.c_str(), state.HaabDay,
                           haabMonth.c_str(), iso, longCount.c_str());
  }
  text.resize(static_cast<std::size_t>(length));
  out.Put(text);
  return 0;
}

}  // namespace

const CommandDescription kDateCommand = {
    "date",
    "date [YYYY-MM-DD] [--json] [--spelling colonial|modern]",
    "the read-outs of a day (default: today)",
    "Prints the Tzolkin and Haab dates, the date and the Long Count of a day,\n"
    "as the window shows them.\n",
    kArguments,
    kOptions,
    0,
    1,
    "date 2012-12-21",
    RunDate,
};

}  // namespace quoravel::cli
