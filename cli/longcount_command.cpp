// quoravel-cli longcount B.K.T.U.K: every date of years 1..9999 with that
// Long Count. The Baktun digit wraps after 20, so one count can name
// several dates 2,880,000 days apart.
#include <cstdio>
#include <string>

#include "calendar/calendar_round.h"
#include "calendar/long_count.h"
#include "cli/cli_io.h"
#include "cli/commands.h"

namespace quoravel::cli {

namespace {

LongCountDigits ParseLongCount(const std::string& text) {
  constexpr int kLimits[5] = {19, 19, 19, 17, 19};
  constexpr const char* kUnits[5] = {"Baktun", "Katun", "Tun", "Uinal", "Kin"};
  int values[5] = {};
  int field = 0;
  std::size_t i = 0;
  const std::string malformed =
      "'" + text + "' is not a Long Count of the form B.K.T.U.K such as 13.0.0.0.0";
  while (field < 5) {
    if (i >= text.size() || text[i] < '0' || text[i] > '9') throw CliError(malformed);
    int value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      value = value * 10 + (text[i] - '0');
      if (value > 99) throw CliError(malformed);
      ++i;
    }
    if (value > kLimits[field])
      throw CliError(std::string(kUnits[field]) + " runs from 0 to " +
                     std::to_string(kLimits[field]) + ", not " + std::to_string(value));
    values[field++] = value;
    if (field < 5) {
      if (i >= text.size() || text[i] != '.') throw CliError(malformed);
      ++i;
    }
  }
  if (i != text.size()) throw CliError(malformed);
  return {values[0], values[1], values[2], values[3], values[4]};
}

}  // namespace

int RunLongCount(Args args) {
  if (args.size() != 1) throw CliError("expects one Long Count: longcount B.K.T.U.K");
  const LongCountDigits lc = ParseLongCount(args[0]);
  const std::int64_t withinCycle =
      lc.Baktun * 144000LL + lc.Katun * 7200LL + lc.Tun * 360LL + lc.Uinal * 20LL + lc.Kin;

  // Day count c of a date is its serial + 1830736 (see LongCountDayCount).
  constexpr std::int64_t kSerialToCount = 1830736;
  const auto firstCount = static_cast<std::int64_t>(kFirstSerial) + kSerialToCount;
  const auto lastCount = static_cast<std::int64_t>(kLastSerial) + kSerialToCount;
  OutBuffer out(stdout);
  for (std::int64_t c = withinCycle; c <= lastCount; c += 2880000) {
    if (c < firstCount) continue;
    out.PutIsoDate(DecodeDate(static_cast<double>(c - kSerialToCount)));
    out.Put('\n');
  }
  return 0;
}

}  // namespace quoravel::cli
