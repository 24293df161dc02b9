#include "cli/calendar_round_arithmetic.h"

#include "calendar/day_reading.h"
#include "cli/argument_values.h"
#include "cli/commands.h"
#include "messages/calendar_problems.h"
#include "messages/typed_text.h"

namespace quoravel::cli {

DayOrRound ReadDayOrRound(const std::string& text, const Reckoning& reckoning) {
  if (ReadDay(text, reckoning).problem == DayProblem::NotADay) {
    MayaDateProblem problem;
    if (const auto round = ParseRoundPattern(text, problem)) {
      const bool unknown =
          (round->hasTzolkin && !(round->tzolkinNumber.Exact() && round->tzolkinSign.Exact())) ||
          (round->hasHaab && !(round->haabDay.Exact() && round->haabMonth.Exact()));
      if (unknown) {
        throw UsageError(Quoted(text) +
                         " has a *, but a Calendar Round to count with needs every number and name");
      }
      if (const auto never = NeverFitsMessage(text, *round, Spelling::Colonial)) {
        throw UsageError(*never);
      }
      return {std::nullopt, *round};
    }
    // Words that meant a Calendar Round and went wrong say so; anything
    // else is no day.
    if (problem.kind != MayaDateProblem::Kind::NotARound) {
      throw UsageError(MayaDateProblemText(problem, Spelling::Colonial));
    }
  }
  return {ParseDayArgument(text, reckoning), {}};
}

std::int64_t RoundCycle(const MayaDatePattern& round) {
  if (round.hasTzolkin && round.hasHaab) return 18980;
  return round.hasTzolkin ? 260 : 365;
}

std::int64_t RoundPosition(const MayaDatePattern& round) {
  const std::int64_t cycle = RoundCycle(round);
  for (std::int64_t n = 0; n < cycle; ++n) {
    if (Fits(round, MayaDateOf(n))) return n;
  }
  return 0;  // not reached: a Calendar Round that never fits is refused when read
}

MayaDatePattern RoundOf(std::int64_t dayCount, const MayaDatePattern& round) {
  return PatternOfDate(MayaDateOf(dayCount), round);
}

}  // namespace quoravel::cli
