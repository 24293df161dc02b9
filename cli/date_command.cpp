// quoravel-cli date [YYYY-MM-DD] [--json]: the window's read-outs of one day.
#include <cstdio>
#include <cstring>
#include <string>

#include "calendar/calendar_round.h"
#include "calendar/long_count.h"
#include "cli/cli_io.h"
#include "cli/commands.h"

namespace quoravel::cli {

int RunDate(Args args) {
  bool json = false;
  const char* dateText = nullptr;
  for (const char* a : args) {
    if (std::strcmp(a, "--json") == 0) {
      json = true;
    } else if (a[0] == '-' && a[1] == '-') {
      throw CliError(std::string("unknown option '") + a + "'");
    } else if (dateText == nullptr) {
      dateText = a;
    } else {
      throw CliError(std::string("unexpected argument '") + a + "'");
    }
  }
  const CivilDate date = dateText ? ParseDateArgument(dateText) : DecodeDate(quoravel::Date());

  CalendarState state;
  SetCalendarDate(state, date.year, date.month, date.day);
  LongCountDigits lc;
  const std::string longCount = LongCountText(state.JulianDate, lc);
  const double serial = state.JulianDate - state.JulianOffset;
  char iso[11] = {};
  FormatIsoDate(date, iso);

  const std::string tzolkinSign(TzolkinNames[static_cast<std::size_t>(state.TzolkinSign)]);
  const std::string haabMonth(HaabNames[static_cast<std::size_t>(state.HaabMonth)]);
  if (json) {
    std::printf(
        "{\"date\": \"%s\", \"serial\": %.0f, \"julian_date\": %.1f, "
        "\"tzolkin_number\": %d, \"tzolkin_sign\": %d, \"tzolkin_sign_name\": \"%s\", "
        "\"haab_day\": %d, \"haab_month\": %d, \"haab_month_name\": \"%s\", "
        "\"baktun\": %d, \"katun\": %d, \"tun\": %d, \"uinal\": %d, \"kin\": %d, "
        "\"gear_angle\": %.17g}\n",
        iso, serial, state.JulianDate, state.TzolkinNumber, state.TzolkinSign,
        tzolkinSign.c_str(), state.HaabDay, state.HaabMonth, haabMonth.c_str(), lc.Baktun,
        lc.Katun, lc.Tun, lc.Uinal, lc.Kin, state.GearAngle);
  } else {
    std::printf("Tzolkin %d %s\nHaab %d %s\n%s\n%s\n", state.TzolkinNumber, tzolkinSign.c_str(),
                state.HaabDay, haabMonth.c_str(), iso, longCount.c_str());
  }
  return 0;
}

}  // namespace quoravel::cli
