// quoravel-cli table FROM TO: one CSV row per day, streamed without
// allocation so the whole range 0001-01-01..9999-12-31 takes well under 2 s.
#include <cmath>
#include <string>

#include "calendar/calendar_round.h"
#include "calendar/long_count.h"
#include "cli/cli_io.h"
#include "cli/commands.h"

namespace quoravel::cli {

namespace {

void PutLongCount(OutBuffer& out, const LongCountDigits& lc) {
  out.PutInt(lc.Baktun);
  out.Put('.');
  out.PutInt(lc.Katun);
  out.Put('.');
  out.PutInt(lc.Tun);
  out.Put('.');
  out.PutInt(lc.Uinal);
  out.Put('.');
  out.PutInt(lc.Kin);
}

}  // namespace

int RunTable(Args args) {
  if (args.size() != 2) throw CliError("expects two dates: table FROM TO");
  const CivilDate from = ParseDateArgument(args[0]);
  const CivilDate to = ParseDateArgument(args[1]);
  const double first = EncodeDate(from.year, from.month, from.day);
  const double last = EncodeDate(to.year, to.month, to.day);
  if (first > last) throw CliError("FROM must not be later than TO");

  const double julianOffset = ComputeJulianOffset();
  OutBuffer out(stdout);
  out.Put("date,serial,julian_date,tzolkin,haab,long_count\n");
  for (double serial = first; serial <= last; serial += 1.0) {
    const double julianDate = DateToJulian(serial, julianOffset);
    const CalendarRound round = CalendarRoundOf(julianDate);
    out.PutIsoDate(DecodeDate(serial));
    out.Put(',');
    out.PutInt(static_cast<std::int64_t>(serial));
    out.Put(',');
    out.PutInt(static_cast<std::int64_t>(std::floor(julianDate)));
    out.Put(".5,");
    out.PutInt(round.tzolkin.number);
    out.Put(' ');
    out.Put(TzolkinNames[static_cast<std::size_t>(round.tzolkin.sign)]);
    out.Put(',');
    out.PutInt(round.haab.day);
    out.Put(' ');
    out.Put(HaabNames[static_cast<std::size_t>(round.haab.month)]);
    out.Put(',');
    PutLongCount(out, LongCountDigitsOf(julianDate));
    out.Put('\n');
  }
  return 0;
}

}  // namespace quoravel::cli
