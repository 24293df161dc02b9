/*
 * Turns Maya date patterns and whole dates into the text the header's examples show.
 * PatternValueText writes the allowed values of one position, and the Tzolkin, Haab, lord and Long
 * Count writers build on it. PatternText joins whichever of those the pattern holds with single
 * spaces. MayaDateText fills a pattern from a date and puts the written Long Count first, so it
 * asks PatternText to leave its own Long Count out.
 */
#include "calendar/maya_date_text.h"

#include <vector>

namespace quoravel {

namespace {

// The base-20 digits of an era, highest first: "1." for era 1.
std::string EraPlacesText(std::int64_t era) {
  std::string text;
  // Each digit is put in front of the text so far, lowest place first, and each is followed by a
  // dot: era 21 gives "1." and then "1.1.". Era 0 gives an empty string.
  for (; era > 0; era /= 20) text = std::to_string(era % 20) + "." + text;
  return text;
}

}  // namespace

std::string PatternValueText(PatternValue value) {
  if (value.IsAny()) return "*";
  // The runs of values allowed: "5", "10-14".
  std::vector<std::string> runs;
  const std::uint32_t mask = value.Mask();
  // Scans the 32 possible values, and each maximal run of consecutive allowed values becomes one
  // entry: 11, 12, 14, 15 and 16 give "11-12" and "14-16".
  for (std::int32_t v = 0; v < 32; ++v) {
    if (!value.Allows(v)) continue;
    std::int32_t last = v;
    while (last + 1 < 32 && value.Allows(last + 1)) ++last;
    runs.push_back(last == v ? std::to_string(v) : std::to_string(v) + "-" + std::to_string(last));
    // Jumping to the end of the run lets the loop's increment step past it.
    v = last;
  }
  // A single run is written bare, and no allowed value gives "{}"; several runs are braced, as in
  // "{11-12,14-16}".
  if (runs.size() == 1 || mask == 0) return runs.empty() ? "{}" : runs.front();
  std::string text = "{";
  // The brace alone has size 1, so a comma goes only before the second and later runs.
  for (const std::string& run : runs) text += (text.size() > 1 ? "," : "") + run;
  return text + "}";
}

std::string TzolkinPatternText(PatternValue number, PatternValue sign, Spelling spelling) {
  // When the sign pattern allows exactly one sign, it is written by name; otherwise it is written
  // as values.
  const auto name = sign.Exact();
  return PatternValueText(number) + " " +
         (name ? std::string(TzolkinName(*name, spelling)) : PatternValueText(sign));
}

std::string HaabPatternText(PatternValue day, PatternValue month, Spelling spelling) {
  const auto name = month.Exact();
  return PatternValueText(day) + " " +
         (name ? std::string(HaabName(*name, spelling)) : PatternValueText(month));
}

std::string LordPatternText(PatternValue lord) { return "G" + PatternValueText(lord); }

std::string LongCountPatternText(const LongCountPattern& longCount,
                                 std::optional<std::int64_t> era) {
  // A positive era gives its base-20 places, era 0 gives a lone "0.", and no era gives nothing.
  std::string text = era && *era > 0 ? EraPlacesText(*era) : era ? "0." : "";
  for (std::size_t i = 0; i < longCount.size(); ++i) {
    if (i > 0) text += '.';
    text += PatternValueText(longCount[i]);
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
  // Parts that are left out add no extra spaces.
  for (const std::string& part : parts) text += (text.empty() ? "" : " ") + part;
  return text;
}

std::string WrittenLongCountText(std::int64_t dayCount) {
  std::string text;
  for (const std::int32_t place : WrittenLongCountPlaces(dayCount)) {
    if (!text.empty()) text += '.';
    text += std::to_string(place);
  }
  return text;
}

std::string MayaDateText(const MayaDate& date, Spelling spelling) {
  MayaDatePattern everything;
  // WrittenLongCountText writes the Long Count below, so PatternText is told to omit it.
  everything.hasTzolkin = everything.hasHaab = everything.hasLord = true;
  // A day of a later era than the current one is written with the places
  // above the Baktun, so the text names that one day.
  return WrittenLongCountText(date.dayCount) + " " +
         PatternText(PatternOfDate(date, everything), spelling, false);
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
