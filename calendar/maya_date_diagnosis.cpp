#include "calendar/maya_date_diagnosis.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "calendar/maya_date_text.h"
#include "messages/typed_text.h"

namespace quoravel {

namespace {

// Whether some day fits the chosen parts. The Tzolk'in number repeats every
// 13 days, the Haab' date every 365 = 5 x 73, the day sign every 20, the
// Lord every 9, the Uinal and Kin every 360; so everything but the three
// highest Long Count digits repeats every 360 x 13 x 73 = 341640 days. Those
// digits count whole 360-day Tuns, and since 360, 8000 (the Tuns of 20
// Baktuns) and 13 x 73 share no factor, any Tun, Katun and Baktun go with
// any day of that cycle. So one cycle without those digits decides.
bool SomeDayFits(const MayaDatePattern& pattern, unsigned parts) {
  for (std::int32_t n = 0; n < 341640; ++n) {
    if (FitsParts(pattern, MayaDateOf(n), parts, true)) return true;
  }
  return false;
}

std::string PartText(const MayaDatePattern& p, unsigned part, Spelling spelling) {
  switch (part) {
    case kLongCountPart:
      return LongCountPatternText(p.longCount, p.era);
    case kTzolkinPart:
      return TzolkinPatternText(p.tzolkinNumber, p.tzolkinSign, spelling);
    case kHaabPart:
      return HaabPatternText(p.haabDay, p.haabMonth, spelling);
    default:
      return LordPatternText(p.lord);
  }
}

bool Contains(const std::vector<std::int32_t>& values, std::int32_t value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// "3, 8, 13 or 18".
std::string OrList(const std::vector<std::int32_t>& values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    text += (i == 0 ? "" : i + 1 == values.size() ? " or " : ", ") + std::to_string(values[i]);
  }
  return text;
}

// The values that a field of the day takes on the days that fit one part
// of the pattern, over a span of day counts in which every pair of the two
// cycles involved meets.
template <typename Field>
std::vector<std::int32_t> ValuesWith(const MayaDatePattern& pattern, unsigned part,
                                     std::int32_t span, Field field) {
  std::vector<std::int32_t> values;
  for (std::int32_t n = 0; n < span; ++n) {
    const MayaDate date = MayaDateOf(n);
    if (!FitsParts(pattern, date, part, true)) continue;
    const std::int32_t value = field(date);
    if (!Contains(values, value)) values.push_back(value);
  }
  std::sort(values.begin(), values.end());
  return values;
}

// Where two parts clash over a field that one of them fixes to a few
// values, those values: "Ahau days fall on days 3, 8, 13 or 18 of a Haab
// month only". The day sign and the Kin repeat every 20 days, the Haab'
// day's place among them every 1460 = lcm(20, 365) days, the Lord with the
// Uinal and Kin every 360.
std::optional<std::string> ShortListOfWhatFits(const MayaDatePattern& p, unsigned parts,
                                               Spelling spelling) {
  const PatternValue uinal = p.longCount[3], kin = p.longCount[4];
  const auto haabDay = [](const MayaDate& d) { return d.haab.day; };
  MayaDatePattern only;  // the part that fixes the values, alone
  if (parts == (kTzolkinPart | kHaabPart) && p.tzolkinSign && p.haabDay) {
    only.tzolkinSign = p.tzolkinSign;
    const auto days = ValuesWith(only, kTzolkinPart, 1460, haabDay);
    if (Contains(days, *p.haabDay)) return std::nullopt;
    return std::string(TzolkinName(*p.tzolkinSign, spelling)) + " days fall on days " +
           OrList(days) + " of a Haab month only";
  }
  if (parts == (kLongCountPart | kHaabPart) && kin && p.haabDay) {
    only.longCount[4] = kin;
    const auto days = ValuesWith(only, kLongCountPart, 1460, haabDay);
    if (Contains(days, *p.haabDay)) return std::nullopt;
    return "a Long Count with Kin " + std::to_string(*kin) + " falls on days " + OrList(days) +
           " of a Haab month only";
  }
  if (parts == (kLongCountPart | kTzolkinPart) && kin && p.tzolkinSign) {
    only.longCount[4] = kin;
    const auto signs =
        ValuesWith(only, kLongCountPart, 20, [](const MayaDate& d) { return d.tzolkin.sign; });
    if (signs.size() != 1 || Contains(signs, *p.tzolkinSign)) return std::nullopt;
    return "a Long Count with Kin " + std::to_string(*kin) + " falls on " +
           std::string(TzolkinName(signs[0], spelling)) + " days only";
  }
  if (parts == (kLongCountPart | kLordPart) && uinal && kin && p.lord) {
    only.longCount[3] = uinal;
    only.longCount[4] = kin;
    const auto lords =
        ValuesWith(only, kLongCountPart, 360, [](const MayaDate& d) { return d.lord; });
    if (Contains(lords, *p.lord)) return std::nullopt;
    return "a Long Count with Uinal " + std::to_string(*uinal) + " and Kin " +
           std::to_string(*kin) + " falls on G" + OrList(lords) + " only";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> WhyItNeverFits(const MayaDatePattern& pattern, Spelling spelling) {
  std::vector<unsigned> given = {kLongCountPart};
  if (pattern.hasTzolkin) given.push_back(kTzolkinPart);
  if (pattern.hasHaab) given.push_back(kHaabPart);
  if (pattern.hasLord) given.push_back(kLordPart);
  unsigned all = 0;
  for (const unsigned part : given) all |= part;
  if (SomeDayFits(pattern, all)) return std::nullopt;

  // The smallest group of parts that cannot go together, in reading order.
  const auto count = static_cast<unsigned>(given.size());
  for (unsigned size = 2; size <= count; ++size) {
    for (unsigned mask = 0; mask < (1u << count); ++mask) {
      if (static_cast<unsigned>(std::popcount(mask)) != size) continue;
      unsigned parts = 0;
      std::vector<std::string> texts;
      for (unsigned i = 0; i < count; ++i) {
        if (!(mask & (1u << i))) continue;
        parts |= given[i];
        texts.push_back(PartText(pattern, given[i], spelling));
      }
      if (SomeDayFits(pattern, parts)) continue;
      if (auto list = ShortListOfWhatFits(pattern, parts, spelling)) return list;
      std::string why = "no day has ";
      for (std::size_t i = 0; i < texts.size(); ++i) {
        why += (i == 0 ? "" : i + 1 == texts.size() ? " and " : ", ") + texts[i];
      }
      return why;
    }
  }
  return std::string();  // not reached: all the parts together are such a group
}

std::optional<std::string> NeverFitsMessage(std::string_view typed, const MayaDatePattern& pattern,
                                            Spelling spelling) {
  const auto why = WhyItNeverFits(pattern, spelling);
  if (!why) return std::nullopt;
  return Quoted(typed) + " can never fit: " + *why;
}

}  // namespace quoravel
