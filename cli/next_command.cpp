// quoravel-cli next ROUND [--after YYYY-MM-DD] [--count N]: the next days
// strictly after a date that carry a Calendar Round, a Tzolkin or a Haab date.
#include <cmath>
#include <cstring>
#include <string>

#include "calendar/calendar_round.h"
#include "calendar/round_names.h"
#include "cli/cli_io.h"
#include "cli/commands.h"

namespace quoravel::cli {

int RunNext(Args args) {
  std::string roundText;
  const char* afterText = nullptr;
  long count = 1;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const char* a = args[i];
    if (std::strcmp(a, "--after") == 0 || std::strcmp(a, "--count") == 0) {
      if (i + 1 >= args.size()) throw CliError(std::string(a) + " needs a value");
      if (a[2] == 'a') {
        afterText = args[++i];
      } else {
        count = ParseCountArgument(args[++i], "--count", 1, 10000000);
      }
    } else if (a[0] == '-' && a[1] == '-') {
      throw CliError(std::string("unknown option '") + a + "'");
    } else {
      if (!roundText.empty()) roundText += ' ';
      roundText += a;
    }
  }
  if (roundText.empty()) throw CliError("expects a Calendar Round such as \"4 Ahau 8 Cumku\"");

  std::string error;
  const auto pattern = ParseRoundPattern(roundText, error);
  if (!pattern) throw CliError(error);
  if (!PatternCanOccur(*pattern)) throw CliError("'" + roundText + "' never occurs");

  const CivilDate after = afterText ? ParseDateArgument(afterText) : DecodeDate(quoravel::Date());
  const double julianOffset = ComputeJulianOffset();
  OutBuffer out(stdout);
  for (double serial = EncodeDate(after.year, after.month, after.day) + 1;
       serial <= kLastSerial && count > 0; serial += 1.0) {
    const auto day = static_cast<std::int32_t>(std::trunc(DateToJulian(serial, julianOffset)));
    if (!PatternMatches(*pattern, day)) continue;
    out.PutIsoDate(DecodeDate(serial));
    out.Put('\n');
    --count;
  }
  return 0;
}

}  // namespace quoravel::cli
