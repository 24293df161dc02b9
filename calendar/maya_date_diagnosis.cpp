#include "calendar/maya_date_diagnosis.h"

#include <algorithm>
#include <bit>
#include <vector>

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

bool Contains(const std::vector<std::int32_t>& values, std::int32_t value) {
  return std::find(values.begin(), values.end(), value) != values.end();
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
std::optional<NeverFits> ShortListOfWhatFits(const MayaDatePattern& p, unsigned parts) {
  const auto uinal = p.longCount[3].Exact(), kin = p.longCount[4].Exact();
  const auto sign = p.tzolkinSign.Exact(), day = p.haabDay.Exact(), lord = p.lord.Exact();
  const auto haabDay = [](const MayaDate& d) { return d.haab.day; };
  using Kind = NeverFits::Kind;
  MayaDatePattern only;  // the part that fixes the values, alone
  if (parts == (kTzolkinPart | kHaabPart) && sign && day) {
    only.tzolkinSign = *sign;
    const auto days = ValuesWith(only, kTzolkinPart, 1460, haabDay);
    if (Contains(days, *day)) return std::nullopt;
    NeverFits why;
    why.kind = Kind::SignFallsOnHaabDays;
    why.values = days;
    why.sign = *sign;
    return why;
  }
  if (parts == (kLongCountPart | kHaabPart) && kin && day) {
    only.longCount[4] = *kin;
    const auto days = ValuesWith(only, kLongCountPart, 1460, haabDay);
    if (Contains(days, *day)) return std::nullopt;
    NeverFits why;
    why.kind = Kind::KinFallsOnHaabDays;
    why.values = days;
    why.kin = *kin;
    return why;
  }
  if (parts == (kLongCountPart | kTzolkinPart) && kin && sign) {
    only.longCount[4] = *kin;
    const auto signs =
        ValuesWith(only, kLongCountPart, 20, [](const MayaDate& d) { return d.tzolkin.sign; });
    if (signs.size() != 1 || Contains(signs, *sign)) return std::nullopt;
    NeverFits why;
    why.kind = Kind::KinFallsOnSign;
    why.values = signs;
    why.kin = *kin;
    return why;
  }
  if (parts == (kLongCountPart | kLordPart) && uinal && kin && lord) {
    only.longCount[3] = *uinal;
    only.longCount[4] = *kin;
    const auto lords =
        ValuesWith(only, kLongCountPart, 360, [](const MayaDate& d) { return d.lord; });
    if (Contains(lords, *lord)) return std::nullopt;
    NeverFits why;
    why.kind = Kind::UinalKinFallOnLords;
    why.values = lords;
    why.uinal = *uinal;
    why.kin = *kin;
    return why;
  }
  return std::nullopt;
}

}  // namespace

std::optional<NeverFits> WhyItNeverFits(const MayaDatePattern& pattern) {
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
      for (unsigned i = 0; i < count; ++i) {
        if (mask & (1u << i)) parts |= given[i];
      }
      if (SomeDayFits(pattern, parts)) continue;
      if (auto list = ShortListOfWhatFits(pattern, parts)) return list;
      NeverFits why;
      why.parts = parts;
      return why;
    }
  }
  NeverFits why;  // not reached: all the parts together are such a group
  why.parts = all;
  return why;
}

}  // namespace quoravel
