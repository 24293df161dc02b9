#include "calendar/maya_date_text.h"

#include <vector>

namespace quoravel {

namespace {

// The base-20 digits of an era, highest first: "1." for era 1.
std::string EraPlacesText(std::int64_t era) {
  std::string text;
  for (; era > 0; era /= 20) text = std::to_string(era % 20) + "." + text;
  return text;
}

}  // namespace

std::string TzolkinPatternText(PatternValue number, PatternValue sign, Spelling spelling) {
  return (number ? std::to_string(*number) : "*") + " " +
         (sign ? std::string(TzolkinName(*sign, spelling)) : "*");
}

std::string HaabPatternText(PatternValue day, PatternValue month, Spelling spelling) {
  return (day ? std::to_string(*day) : "*") + " " +
         (month ? std::string(HaabName(*month, spelling)) : "*");
}

std::string LordPatternText(PatternValue lord) {
  std::string text(1, 'G');
  text += lord ? std::to_string(*lord) : "*";
  return text;
}

std::string LongCountPatternText(const LongCountPattern& longCount,
                                 std::optional<std::int64_t> era) {
  std::string text = era && *era > 0 ? EraPlacesText(*era) : era ? "0." : "";
  for (std::size_t i = 0; i < longCount.size(); ++i) {
    if (i > 0) text += '.';
    text += longCount[i] ? std::to_string(*longCount[i]) : "*";
  }
  return text;
}

std::string PatternText(const MayaDatePattern& p, Spelling spelling, bool withLongCount) {
  std::vector<std::string> parts;
  if (withLongCount) parts.push_back(LongCountPatternText(p.longCount, p.era));
  if (p.hasTzolkin) parts.push_back(TzolkinPatternText(p.tzolkinNumber, p.tzolkinSign, spelling));
  if (p.hasHaab) parts.push_back(HaabPatternText(p.haabDay, p.haabMonth, spelling));
  if (p.hasLord) parts.push_back(LordPatternText(p.lord));
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : " ") + part;
  return text;
}

std::string MayaDateText(const MayaDate& date, Spelling spelling) {
  MayaDatePattern everything;
  everything.hasTzolkin = everything.hasHaab = everything.hasLord = true;
  MayaDatePattern pattern = PatternOfDate(date, everything);
  // A day of a later era than the current one is written with the places
  // above the Baktun, so the text names that one day.
  const std::int64_t era = LongCountEraOf(date.dayCount);
  if (era > 0) pattern.era = era;
  return PatternText(pattern, spelling);
}

std::string TzolkinDayText(const Tzolkin& tzolkin, Spelling spelling) {
  std::string text = std::to_string(tzolkin.number);
  text += ' ';
  text += TzolkinName(tzolkin.sign, spelling);
  return text;
}

std::string HaabDayText(const Haab& haab, Spelling spelling) {
  std::string text = std::to_string(haab.day);
  text += ' ';
  text += HaabName(haab.month, spelling);
  return text;
}

std::string TzolkinReadOut(const Tzolkin& tzolkin, Spelling spelling) {
  return "Tzolkin " + TzolkinDayText(tzolkin, spelling);
}

std::string HaabReadOut(const Haab& haab, Spelling spelling) {
  return "Haab " + HaabDayText(haab, spelling);
}

}  // namespace quoravel
