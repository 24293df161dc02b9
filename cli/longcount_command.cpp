// quoravel-cli longcount B.K.T.U.K: every date of years 1..9999 with that
// Long Count. The Baktun digit wraps after 20, so one count can name
// several dates 2,880,000 days apart.
#include <string>
#include <vector>

#include "calendar/calendar_round.h"
#include "calendar/date_serial.h"
#include "calendar/decimal_number.h"
#include "calendar/iso_date.h"
#include "calendar/long_count.h"
#include "calendar/quoted_text.h"
#include "cli/commands.h"
#include "cli/output.h"

namespace quoravel::cli {

namespace {

constexpr ArgumentDescription kArguments[] = {
    {"B.K.T.U.K", "Baktun 0..19, Katun 0..19, Tun 0..19, Uinal 0..17 and Kin 0..19"},
};

LongCountDigits ParseLongCount(const std::string& text) {
  constexpr int kLimits[5] = {19, 19, 19, 17, 19};
  constexpr const char* kUnits[5] = {"Baktun", "Katun", "Tun", "Uinal", "Kin"};
  const std::string malformed =
      Quoted(text) + " is not a Long Count of the form B.K.T.U.K such as 13.0.0.0.0";
  std::vector<std::string_view> parts;
  std::string_view rest = text;
  for (std::size_t dot; (dot = rest.find('.')) != std::string_view::npos;
       rest.remove_prefix(dot + 1)) {
    parts.push_back(rest.substr(0, dot));
  }
  parts.push_back(rest);
  if (parts.size() != 5) throw UsageError(malformed);
  int values[5] = {};
  for (int field = 0; field < 5; ++field) {
    const std::string_view part = parts[static_cast<std::size_t>(field)];
    const auto value = part.empty() || part[0] == '-' ? std::nullopt : ParseDecimal(part);
    if (!value) throw UsageError(malformed);
    if (*value > kLimits[field]) {
      throw UsageError(std::string(kUnits[field]) + " runs from 0 to " +
                       std::to_string(kLimits[field]) + ", not " + Quoted(part));
    }
    values[field] = static_cast<int>(*value);
  }
  return {values[0], values[1], values[2], values[3], values[4]};
}

int RunLongCount(const CommandLine& line, Output& out) {
  const LongCountDigits lc = ParseLongCount(line.arguments[0]);
  const std::int64_t withinCycle =
      lc.Baktun * 144000LL + lc.Katun * 7200LL + lc.Tun * 360LL + lc.Uinal * 20LL + lc.Kin;

  // Day count c of a date is its serial + 1830736 (see LongCountDayCount).
  constexpr std::int64_t kSerialToCount = 1830736;
  const auto firstCount = static_cast<std::int64_t>(kFirstSerial) + kSerialToCount;
  const auto lastCount = static_cast<std::int64_t>(kLastSerial) + kSerialToCount;
  for (std::int64_t c = withinCycle; c <= lastCount; c += 2880000) {
    if (c < firstCount) continue;
    const CivilDate date = DecodeDate(static_cast<double>(c - kSerialToCount));
    char iso[kIsoDateMaxLength];
    out.Put(std::string_view(
        iso, static_cast<std::size_t>(FormatIsoDate(date.year, date.month, date.day, iso))));
    out.Put('\n');
  }
  return 0;
}

}  // namespace

const CommandDescription kLongCountCommand = {
    "longcount",
    "longcount B.K.T.U.K",
    "every date of years 1..9999 with a Long Count",
    "Prints every date from 0001-01-01 to 9999-12-31 whose Long Count has these\n"
    "five digits. The Baktun digit starts again at 0 after 19, so one Long\n"
    "Count names dates 2,880,000 days apart.\n",
    kArguments,
    {},
    1,
    1,
    "longcount 13.0.0.0.0",
    RunLongCount,
};

}  // namespace quoravel::cli
