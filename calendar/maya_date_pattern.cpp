#include "calendar/maya_date_pattern.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <vector>

#include "calendar/decimal_number.h"
#include "messages/typed_text.h"

namespace quoravel {

namespace {

constexpr std::int32_t kDigitLimits[5] = {19, 19, 19, 17, 19};
constexpr const char* kUnits[5] = {"Baktun", "Katun", "Tun", "Uinal", "Kin"};

constexpr std::string_view kWildcard = "*";

const std::string kShape =
    "a Long Count, then optionally a Tzolkin date, a Haab date and a Lord of the Night, "
    "such as \"9.12.11.5.18 6 Etznab 11 Yax G1\"";
const std::string kRoundShape =
    "a Calendar Round such as \"4 Ahau 8 Cumku\", \"4 Ahau\" or \"8 Cumku\"";
constexpr const char* kOrder = "the Tzolkin date must come first, and only once";

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t at; (at = text.find(separator)) != std::string_view::npos;) {
    parts.push_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  parts.push_back(text);
  return parts;
}

}  // namespace

bool ParseCountPlace(std::string_view word, std::int32_t min, std::int32_t max,
                     const std::string& what, bool wildcard, PatternValue& value,
                     std::string& error) {
  if (wildcard && word == kWildcard) {
    value.reset();
    return true;
  }
  std::int64_t number = 0;
  const NumberProblem problem =
      word.empty() || word[0] == '-' ? NumberProblem::NotANumber : ReadWholeNumber(word, number);
  if (problem == NumberProblem::NotANumber) {
    error = Quoted(word) + (wildcard ? " is neither a number nor *" : " is not a number");
    return false;
  }
  const std::string range =
      what + " runs from " + std::to_string(min) + " to " + std::to_string(max);
  if (problem == NumberProblem::TooLarge) {
    error = range + "; " + Quoted(word) + " is too large";
    return false;
  }
  if (number < min || number > max) {
    error = range + ", not " + Quoted(word);
    return false;
  }
  value = static_cast<std::int32_t>(number);
  return true;
}

namespace {

bool ParseNumber(std::string_view word, std::int32_t min, std::int32_t max, const std::string& what,
                 PatternValue& value, std::string& error) {
  return ParseCountPlace(word, min, max, what, true, value, error);
}

std::string UnknownName(std::string_view typed, bool month, Spelling spelling) {
  const NearestName nearest = month ? NearestHaabMonth(typed) : NearestTzolkinSign(typed);
  return (month ? "unknown month " : "unknown day sign ") + Quoted(typed) + "; did you mean " +
         std::string(month ? HaabName(nearest.index, spelling)
                           : TzolkinName(nearest.index, spelling)) +
         "?";
}

bool ParseTzolkin(std::string_view number, std::string_view name, Spelling spelling,
                  MayaDatePattern& pattern, std::string& error) {
  pattern.hasTzolkin = true;
  if (name != kWildcard) {
    const std::int32_t sign = FindTzolkinSign(name);
    if (sign < 0) {
      error = FindHaabMonth(name) >= 0 ? kOrder : UnknownName(name, false, spelling);
      return false;
    }
    pattern.tzolkinSign = sign;
  }
  return ParseNumber(number, 1, 13, "the Tzolkin number", pattern.tzolkinNumber, error);
}

bool ParseHaab(std::string_view number, std::string_view name, Spelling spelling,
               MayaDatePattern& pattern, std::string& error) {
  pattern.hasHaab = true;
  if (name != kWildcard) {
    const std::int32_t month = FindHaabMonth(name);
    if (month < 0) {
      error = FindTzolkinSign(name) >= 0 ? kOrder : UnknownName(name, true, spelling);
      return false;
    }
    pattern.haabMonth = month;
  }
  const bool shortMonth = pattern.haabMonth == 18;
  const std::string what = pattern.haabMonth
                               ? "a day of " + std::string(HaabName(*pattern.haabMonth, spelling))
                               : std::string("a Haab day");
  return ParseNumber(number, 0, shortMonth ? 4 : 19, what, pattern.haabDay, error);
}

// The Tzolk'in and Haab' dates of a pattern: two pairs, in that order, or
// one pair told apart by its name ("*" for a name is the Tzolk'in date's).
// Any other number of words is the caller's to refuse.
bool ParseRoundWords(const std::vector<std::string_view>& words, Spelling spelling,
                     MayaDatePattern& pattern, std::string& error) {
  if (words.size() == 4) {
    return ParseTzolkin(words[0], words[1], spelling, pattern, error) &&
           ParseHaab(words[2], words[3], spelling, pattern, error);
  }
  if (words.size() != 2) return true;
  const std::string_view name = words[1];
  const bool tzolkin = name == kWildcard || FindTzolkinSign(name) >= 0;
  if (!tzolkin && FindHaabMonth(name) < 0) {
    const bool month = NearestHaabMonth(name).distance < NearestTzolkinSign(name).distance;
    error = UnknownName(name, month, spelling);
    return false;
  }
  return tzolkin ? ParseTzolkin(words[0], name, spelling, pattern, error)
                 : ParseHaab(words[0], name, spelling, pattern, error);
}

bool IsLordWord(std::string_view word) {
  if (word.size() < 2 || (word[0] != 'G' && word[0] != 'g')) return false;
  for (const char c : word.substr(1)) {
    if (c != '*' && !std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

bool Matches(PatternValue wanted, std::int32_t value) { return !wanted || *wanted == value; }

enum Part : unsigned { kLongCountPart = 1, kTzolkinPart = 2, kHaabPart = 4, kLordPart = 8 };

// Whether `date` fits the chosen parts of the pattern; `lowDigitsOnly`
// leaves the Tun, Katun and Baktun digits out.
bool FitsParts(const MayaDatePattern& p, const MayaDate& d, unsigned parts, bool lowDigitsOnly) {
  if (parts & kLongCountPart) {
    const LongCountDigits& lc = d.longCount;
    const std::int32_t digits[5] = {lc.Baktun, lc.Katun, lc.Tun, lc.Uinal, lc.Kin};
    for (int i = lowDigitsOnly ? 3 : 0; i < 5; ++i) {
      if (!Matches(p.longCount[static_cast<std::size_t>(i)], digits[i])) return false;
    }
  }
  if ((parts & kTzolkinPart) &&
      !(Matches(p.tzolkinNumber, d.tzolkin.number) && Matches(p.tzolkinSign, d.tzolkin.sign))) {
    return false;
  }
  if ((parts & kHaabPart) &&
      !(Matches(p.haabDay, d.haab.day) && Matches(p.haabMonth, d.haab.month))) {
    return false;
  }
  return !(parts & kLordPart) || Matches(p.lord, d.lord);
}

// Whether some day fits the chosen parts. The Tzolk'in number repeats every
// 13 days, the Haab' date every 365 = 5 x 73, the day sign every 20, the
// Lord every 9, the Uinal and Kin every 360; so everything but the three
// highest Long Count digits repeats every 360 x 13 x 73 = 341640 days. Those
// digits count whole 360-day Tuns, and since 360, 8000 (the Tuns of 20
// Baktuns) and 13 x 73 share no factor, any Tun, Katun and Baktun go with
// any day of that cycle. So one cycle without those digits decides.
bool SomeDayFits(const MayaDatePattern& pattern, unsigned parts) {
  MayaDate date = MayaDateOf(0);
  for (std::int32_t n = 0; n < 341640; ++n, StepMayaDate(date)) {
    if (FitsParts(pattern, date, parts, true)) return true;
  }
  return false;
}

std::string TzolkinText(PatternValue number, PatternValue sign, Spelling spelling) {
  return (number ? std::to_string(*number) : "*") + " " +
         (sign ? std::string(TzolkinName(*sign, spelling)) : "*");
}

std::string HaabText(PatternValue day, PatternValue month, Spelling spelling) {
  return (day ? std::to_string(*day) : "*") + " " +
         (month ? std::string(HaabName(*month, spelling)) : "*");
}

std::string LordText(PatternValue lord) {
  std::string text(1, 'G');
  text += lord ? std::to_string(*lord) : "*";
  return text;
}

std::string PartText(const MayaDatePattern& p, unsigned part, Spelling spelling) {
  switch (part) {
    case kLongCountPart:
      return LongCountPatternText(p.longCount);
    case kTzolkinPart:
      return TzolkinText(p.tzolkinNumber, p.tzolkinSign, spelling);
    case kHaabPart:
      return HaabText(p.haabDay, p.haabMonth, spelling);
    default:
      return LordText(p.lord);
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
  MayaDate date = MayaDateOf(0);
  for (std::int32_t n = 0; n < span; ++n, StepMayaDate(date)) {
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

std::optional<LongCountPattern> ParseLongCountPattern(std::string_view text, std::string& error) {
  const std::vector<std::string_view> parts = Split(text, '.');
  if (parts.size() != 5) {
    error = Quoted(text) + " is not a Long Count of the form B.K.T.U.K such as 9.12.11.5.18";
    return std::nullopt;
  }
  LongCountPattern pattern;
  for (std::size_t i = 0; i < 5; ++i) {
    if (!ParseNumber(parts[i], 0, kDigitLimits[i], kUnits[i], pattern[i], error)) {
      if (parts[i].empty()) {
        error = Quoted(text) + " is not a Long Count of the form B.K.T.U.K such as 9.12.11.5.18";
      }
      return std::nullopt;
    }
  }
  return pattern;
}

std::optional<MayaDatePattern> ParseMayaDatePattern(std::string_view text, Spelling spelling,
                                                    std::string& error) {
  std::vector<std::string_view> words = SplitWords(text);
  if (words.empty()) {
    error = "expected " + kShape;
    return std::nullopt;
  }
  MayaDatePattern pattern;
  const auto longCount = ParseLongCountPattern(words[0], error);
  if (!longCount) return std::nullopt;
  pattern.longCount = *longCount;
  words.erase(words.begin());

  if (!words.empty() && IsLordWord(words.back())) {
    pattern.hasLord = true;
    if (!ParseNumber(words.back().substr(1), 1, 9, "the Lord of the Night G", pattern.lord,
                     error)) {
      error = "the Lord of the Night is G1 to G9 or G*, not " + Quoted(words.back());
      return std::nullopt;
    }
    words.pop_back();
  }

  if (words.size() != 0 && words.size() != 2 && words.size() != 4) {
    error = "expected " + kShape + ", not " + Quoted(text);
    return std::nullopt;
  }
  if (!ParseRoundWords(words, spelling, pattern, error)) return std::nullopt;
  return pattern;
}

std::optional<MayaDatePattern> ParseRoundPattern(std::string_view text, Spelling spelling,
                                                 std::string& error) {
  const std::vector<std::string_view> words = SplitWords(text);
  if (words.size() != 2 && words.size() != 4) {
    error = "expected " + kRoundShape + ", not " + Quoted(text);
    return std::nullopt;
  }
  MayaDatePattern pattern;
  if (!ParseRoundWords(words, spelling, pattern, error)) return std::nullopt;
  return pattern;
}

bool HasWildcard(const MayaDatePattern& p) {
  for (const PatternValue& digit : p.longCount) {
    if (!digit) return true;
  }
  return (p.hasTzolkin && !(p.tzolkinNumber && p.tzolkinSign)) ||
         (p.hasHaab && !(p.haabDay && p.haabMonth)) || (p.hasLord && !p.lord);
}

bool Fits(const MayaDatePattern& pattern, const MayaDate& date) {
  return FitsParts(pattern, date, kLongCountPart | kTzolkinPart | kHaabPart | kLordPart, false);
}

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

std::int64_t ValueOfLongCount(const LongCountPattern& lc) {
  return LongCountValue({lc[0].value_or(0), lc[1].value_or(0), lc[2].value_or(0),
                         lc[3].value_or(0), lc[4].value_or(0)});
}

MayaDatePattern PatternOfDate(const MayaDate& date, const MayaDatePattern& pattern) {
  MayaDatePattern p;
  const LongCountDigits& lc = date.longCount;
  p.longCount = {lc.Baktun, lc.Katun, lc.Tun, lc.Uinal, lc.Kin};
  p.hasTzolkin = pattern.hasTzolkin;
  p.tzolkinNumber = date.tzolkin.number;
  p.tzolkinSign = date.tzolkin.sign;
  p.hasHaab = pattern.hasHaab;
  p.haabDay = date.haab.day;
  p.haabMonth = date.haab.month;
  p.hasLord = pattern.hasLord;
  p.lord = date.lord;
  return p;
}

std::string LongCountPatternText(const LongCountPattern& longCount) {
  std::string text;
  for (std::size_t i = 0; i < 5; ++i) {
    if (i > 0) text += '.';
    text += longCount[i] ? std::to_string(*longCount[i]) : "*";
  }
  return text;
}

std::string PatternText(const MayaDatePattern& p, Spelling spelling, bool withLongCount) {
  std::vector<std::string> parts;
  if (withLongCount) parts.push_back(LongCountPatternText(p.longCount));
  if (p.hasTzolkin) parts.push_back(TzolkinText(p.tzolkinNumber, p.tzolkinSign, spelling));
  if (p.hasHaab) parts.push_back(HaabText(p.haabDay, p.haabMonth, spelling));
  if (p.hasLord) parts.push_back(LordText(p.lord));
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : " ") + part;
  return text;
}

std::string MayaDateText(const MayaDate& date, Spelling spelling) {
  MayaDatePattern everything;
  everything.hasTzolkin = everything.hasHaab = everything.hasLord = true;
  return PatternText(PatternOfDate(date, everything), spelling);
}

}  // namespace quoravel
