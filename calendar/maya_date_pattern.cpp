/*
 * Parses typed Maya date patterns into MayaDatePattern and checks days against them. Text is split
 * into words by TypedWords; a first word with a dot goes to ParseLongCountPattern, a trailing
 * G-word becomes the Lord, and the remaining zero, two or four words go through ParseRoundWords to
 * ParseTzolkin and ParseHaab. Each position is read by ParseCountPlace into a PatternValue bit
 * mask, and each failure fills MayaDateProblem with a kind and the text typed. FitsParts then
 * tests a MayaDate's fields against those masks part by part, and against the era that places
 * above the Baktun name.
 */
#include "calendar/maya_date_pattern.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <vector>

#include "calendar/decimal_number.h"
#include "calendar/typed_words.h"

namespace quoravel {

namespace {

// The highest digit of each Long Count place, Baktun first; the Uinal stops at 17 because 18 Uinal
// make a Tun.
constexpr std::int32_t kDigitLimits[5] = {19, 19, 19, 17, 19};

constexpr std::string_view kWildcard = "*";

// Always returns at least one part: empty text gives one empty view, "9..1" gives "9", "" and "1",
// and a trailing separator gives a trailing empty part.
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

namespace {

// One number of a place: digits, in min..max.
std::optional<CountPlaceProblem::Kind> ReadPlaceNumber(std::string_view digits, std::int32_t min,
                                                       std::int32_t max, std::int32_t& value) {
  using Kind = CountPlaceProblem::Kind;
  std::int64_t number = 0;
  // An empty word or one with a leading sign is NotANumber before ReadWholeNumber sees it, so "-3"
  // is never read as a negative value.
  const NumberProblem read = digits.empty() || digits[0] == '-' || digits[0] == '+'
                                 ? NumberProblem::NotANumber
                                 : ReadWholeNumber(digits, number);
  if (read == NumberProblem::NotANumber) return Kind::NotANumber;
  if (read == NumberProblem::TooLarge) return Kind::TooLarge;
  // `value` is written only on success; on any problem the caller's variable keeps what it held.
  if (number < min || number > max) return Kind::OutOfRange;
  value = static_cast<std::int32_t>(number);
  return std::nullopt;
}

// The values of "N" or "N-M" as a mask.
std::optional<CountPlaceProblem::Kind> ReadPlaceItem(std::string_view item, std::int32_t min,
                                                     std::int32_t max, std::uint32_t& mask) {
  // The search starts at 1 so a leading dash is not a range separator: "-5" stays one item and
  // fails as NotANumber. "10-14" gives dash 2, first 10, last 14; "5-" fails on its empty second
  // half.
  const std::size_t dash = item.find('-', 1);
  std::int32_t first = 0, last = 0;
  if (const auto problem =
          ReadPlaceNumber(item.substr(0, dash), min, max, first)) {
    return problem;
  }
  last = first;
  if (dash != std::string_view::npos) {
    if (const auto problem = ReadPlaceNumber(item.substr(dash + 1), min, max, last)) return problem;
    if (first > last) return CountPlaceProblem::Kind::EmptyRange;
  }
  // Bits are ORed into the caller's mask, so the items of a list add up and overlapping items do
  // no harm; max of at most 31 keeps the shift within 32 bits.
  for (std::int32_t v = first; v <= last; ++v) mask |= std::uint32_t{1} << v;
  return std::nullopt;
}

}  // namespace

bool ParseCountNumber(std::string_view word, std::int32_t min, std::int32_t max,
                      const CountPlace& place, std::int32_t& value, CountPlaceProblem& problem) {
  const auto kind = ReadPlaceNumber(word, min, max, value);
  // Here "*" is not allowed, so the problem records wildcard as false.
  if (kind) problem = {*kind, place, min, max, false, std::string(word)};
  return !kind;
}

bool ParseCountPlace(std::string_view word, std::int32_t min, std::int32_t max,
                     const CountPlace& place, PatternValue& value, CountPlaceProblem& problem) {
  const auto refuse = [&](CountPlaceProblem::Kind kind) {
    problem = {kind, place, min, max, true, std::string(word)};
    return false;
  };
  // "*" gives the default all-ones mask, which allows any value, even ones outside min..max.
  if (word == kWildcard) {
    value = PatternValue();
    return true;
  }
  // "{11,12,14-16}", "10-14" or "5".
  std::string_view items = word;
  // Braces count only when both are there: "{11" is read as one item and fails as NotANumber, and
  // "{}" leaves one empty item, which fails the same way.
  const bool list = items.size() >= 2 && items.front() == '{' && items.back() == '}';
  if (list) items = items.substr(1, items.size() - 2);
  std::uint32_t mask = 0;
  const std::vector<std::string_view> all = list ? Split(items, ',') : std::vector{items};
  for (const std::string_view item : all) {
    if (const auto kind = ReadPlaceItem(item, min, max, mask)) return refuse(*kind);
  }
  // Each successful item sets at least one bit, so the mask is never empty; "{5}" gives a single
  // bit, whose Exact() is 5.
  value = PatternValue::OfMask(mask);
  return true;
}

namespace {

using ProblemKind = MayaDateProblem::Kind;

// Sets the problem and gives the failure the parsers return.
std::nullopt_t Refuse(MayaDateProblem& problem, ProblemKind kind, std::string_view typed,
                      std::int32_t nearest = -1) {
  // The place part of the problem is reset to its default; only the kind, the text and the nearest
  // name are kept.
  problem = {kind, std::string(typed), {}, nearest};
  return std::nullopt;
}

bool ParseNumber(std::string_view word, std::int32_t min, std::int32_t max,
                 const CountPlace& place, PatternValue& value, MayaDateProblem& problem) {
  // ParseCountPlace has already filled problem.place with the detail; this adds the kind and the
  // word.
  if (ParseCountPlace(word, min, max, place, value, problem.place)) return true;
  problem.kind = ProblemKind::BadPlace;
  problem.typed = std::string(word);
  return false;
}

bool UnknownName(std::string_view typed, bool month, MayaDateProblem& problem) {
  // The nearest name is searched in the list the word was taken for, month or day sign.
  const NearestName nearest = month ? NearestHaabMonth(typed) : NearestTzolkinSign(typed);
  Refuse(problem, month ? ProblemKind::UnknownMonth : ProblemKind::UnknownDaySign, typed,
         nearest.index);
  return false;
}

bool ParseTzolkin(std::string_view number, std::string_view name, MayaDatePattern& pattern,
                  MayaDateProblem& problem) {
  pattern.hasTzolkin = true;
  if (name != kWildcard) {
    const std::int32_t sign = FindTzolkinSign(name);
    if (sign < 0) {
      // A month name where a day sign belongs means a Haab' date came first, reported as
      // TzolkinNotFirst rather than as an unknown name.
      if (FindHaabMonth(name) < 0) return UnknownName(name, false, problem);
      Refuse(problem, ProblemKind::TzolkinNotFirst, name);
      return false;
    }
    pattern.tzolkinSign = sign;
  }
  // The name is checked before the number, so an unknown name is reported even when the number is
  // bad too.
  return ParseNumber(number, 1, 13, {CountPlace::Kind::TzolkinNumber}, pattern.tzolkinNumber,
                     problem);
}

bool ParseHaab(std::string_view number, std::string_view name, MayaDatePattern& pattern,
               MayaDateProblem& problem) {
  pattern.hasHaab = true;
  if (name != kWildcard) {
    const std::int32_t month = FindHaabMonth(name);
    if (month < 0) {
      if (FindTzolkinSign(name) < 0) return UnknownName(name, true, problem);
      Refuse(problem, ProblemKind::TzolkinNotFirst, name);
      return false;
    }
    pattern.haabMonth = month;
  }
  const std::optional<std::int32_t> month = pattern.haabMonth.Exact();
  // Month 18 has only days 0..4; a month given as "*", a range or a list has no Exact(), so
  // neither rule below applies to it.
  const bool shortMonth = month == 18;
  // "20 Ceh", the seating of Mac, is 0 Mac: the last day of a month is 19.
  if (number == "20" && month && !shortMonth) {
    pattern.haabDay = 0;
    pattern.haabMonth = *month + 1;
    return true;
  }
  // The place carries the month, when one is known, so a problem can name it.
  const CountPlace place{CountPlace::Kind::HaabDay, 0, month};
  return ParseNumber(number, 0, shortMonth ? 4 : 19, place, pattern.haabDay, problem);
}

// The Tzolk'in and Haab' dates of a pattern: two pairs, in that order, or
// one pair told apart by its name ("*" for a name is the Tzolk'in date's).
// Any other number of words is the caller's to refuse.
bool ParseRoundWords(const std::vector<std::string_view>& words, MayaDatePattern& pattern,
                     MayaDateProblem& problem) {
  if (words.size() == 4) {
    return ParseTzolkin(words[0], words[1], pattern, problem) &&
           ParseHaab(words[2], words[3], pattern, problem);
  }
  // Zero words is a pattern without a Calendar Round; other counts are left for the caller, and
  // the pattern stays unchanged.
  if (words.size() != 2) return true;
  const std::string_view name = words[1];
  const bool tzolkin = name == kWildcard || FindTzolkinSign(name) >= 0;
  if (!tzolkin && FindHaabMonth(name) < 0) {
    // An unknown name in a lone pair is blamed on whichever list it is nearer to in spelling; a
    // tie goes to the day signs.
    const bool month = NearestHaabMonth(name).distance < NearestTzolkinSign(name).distance;
    return UnknownName(name, month, problem);
  }
  return tzolkin ? ParseTzolkin(words[0], name, pattern, problem)
                 : ParseHaab(words[0], name, pattern, problem);
}

// "G1", "G*", "G{1,9}", "G7-9": a Lord of the Night as a pattern writes it.
bool IsLordWord(std::string_view word) {
  if (word.size() < 2 || (word[0] != 'G' && word[0] != 'g')) return false;
  // Only the characters are checked here; "G1-" passes and is refused later by ParseNumber as
  // BadLord.
  return word.substr(1).find_first_not_of("0123456789*-{},") == std::string_view::npos;
}

bool Matches(PatternValue wanted, std::int32_t value) { return wanted.Allows(value); }

// Whether the Long Count of the pattern is 13.0.0.0.0, as the inscriptions
// write the day that ends an era before the creation.
bool AllowsEraEnding(const LongCountPattern& lc) {
  // Allows() rather than Exact(), so "*.0.0.0.0" or "{12,13}.0.0.0.0" also reads an era ending.
  return lc[0].Allows(13) && lc[1].Allows(0) && lc[2].Allows(0) && lc[3].Allows(0) &&
         lc[4].Allows(0);
}

}  // namespace

bool FitsParts(const MayaDatePattern& p, const MayaDate& d, unsigned parts, bool lowDigitsOnly) {
  if (parts & kLongCountPart) {
    const LongCountDigits& lc = d.longCount;
    const std::int32_t digits[5] = {lc.Baktun, lc.Katun, lc.Tun, lc.Uinal, lc.Kin};
    bool fits = true;
    // With lowDigitsOnly the loop starts at the Uinal (index 3), leaving Baktun, Katun and Tun
    // out.
    for (int i = lowDigitsOnly ? 3 : 0; i < 5 && fits; ++i) {
      fits = Matches(p.longCount[static_cast<std::size_t>(i)], digits[i]);
    }
    // The creation is written 13.0.0.0.0 as well as 0.0.0.0.0, and so is
    // the end of every era before it.
    if (!fits && !lowDigitsOnly && !p.era && EndsEraBeforeCreation(d.dayCount)) {
      fits = AllowsEraEnding(p.longCount);
    }
    if (!fits) return false;
  }
  if ((parts & kTzolkinPart) &&
      !(Matches(p.tzolkinNumber, d.tzolkin.number) && Matches(p.tzolkinSign, d.tzolkin.sign))) {
    return false;
  }
  if ((parts & kHaabPart) &&
      !(Matches(p.haabDay, d.haab.day) && Matches(p.haabMonth, d.haab.month))) {
    return false;
  }
  if ((parts & kLordPart) && !Matches(p.lord, d.lord)) return false;
  // The era is compared last, only on a full Long Count check of a pattern with places above the
  // Baktun: "1.0.0.0.0.8" has era 1 and fits day 2880008, whose LongCountEraOf is 1.
  return lowDigitsOnly || !(parts & kLongCountPart) || !p.era ||
         *p.era == LongCountEraOf(d.dayCount);
}

std::optional<LongCountPattern> ParseLongCountPattern(std::string_view text,
                                                      std::optional<std::int64_t>& era,
                                                      MayaDateProblem& problem) {
  // A written date may end with a dot or a comma.
  while (text.ends_with('.') || text.ends_with(',')) text.remove_suffix(1);
  const std::vector<std::string_view> parts = Split(text, '.');
  const auto notALongCount = [&] { return Refuse(problem, ProblemKind::NotALongCount, text); };
  // Fewer than five places, as in "9.12.11", is not a Long Count at all.
  if (parts.size() < 5) return notALongCount();
  // The Coba form writes thirteens in every place above the Baktun ("13.13.
  // 13.13.9.15.13.6.9"), standing for the cycles the count began with; what
  // it counts are the five places below them.
  std::size_t higher = parts.size() - 5;
  // "13.13.13.13.9.15.13.6.9" has nine places and four higher ones, all "13", so it is read as
  // 9.15.13.6.9 with no era.
  if (higher > 0 && std::all_of(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(higher),
                                [](std::string_view place) { return place == "13"; })) {
    higher = 0;
  }
  // Cleared first so an era from a caller's earlier parse does not carry over to a five-place
  // count.
  era.reset();
  if (higher > 0) {
    // Any era past the first few names no day of the years reckoned; the
    // count stops growing there so that no number of places overflows it.
    constexpr std::int64_t kEraCap = std::int64_t{1} << 40;
    std::int64_t value = 0;
    for (std::size_t i = 0; i < higher; ++i) {
      PatternValue digit;
      if (!ParseNumber(parts[i], 0, 19, {CountPlace::Kind::AboveBaktun}, digit, problem)) {
        // An empty place, as in "9..1.2.3.4", means the text is no Long Count, rather than a bad
        // place.
        if (parts[i].empty()) return notALongCount();
        return std::nullopt;
      }
      // Exact() is nullopt for "*" and for a range or a list alike, so all three are refused above
      // the Baktun.
      if (!digit.Exact()) return Refuse(problem, ProblemKind::WildcardAboveBaktun, text);
      // The higher places are read base 20, highest first: "2.3" above the Baktun gives 2 x 20 + 3
      // = 43; a value at the cap stays there.
      value = std::min(value * 20 + *digit.Exact(), kEraCap);
    }
    era = value;
  }
  LongCountPattern pattern;
  for (std::size_t i = 0; i < 5; ++i) {
    // Above five places the Baktun is a digit like any other, 0..19.
    const CountPlace place{CountPlace::Kind::LongCountUnit, 4 - i};
    // The last five parts are the digits, whatever stands above them.
    const std::string_view digit = parts[parts.size() - 5 + i];
    if (!ParseNumber(digit, 0, kDigitLimits[i], place, pattern[i], problem)) {
      if (digit.empty()) return notALongCount();
      return std::nullopt;
    }
  }
  return pattern;
}

std::optional<MayaDatePattern> ParseMayaDatePattern(std::string_view text,
                                                    MayaDateProblem& problem) {
  const std::vector<std::string> typed = TypedWords(text);
  std::vector<std::string_view> words(typed.begin(), typed.end());
  if (words.empty()) return Refuse(problem, ProblemKind::NothingGiven, text);
  MayaDatePattern pattern;
  // A dot in the first word marks a Long Count; without one the text must be a Calendar Round,
  // optionally with a Lord.
  if (words[0].find('.') != std::string_view::npos) {
    const auto longCount = ParseLongCountPattern(words[0], pattern.era, problem);
    if (!longCount) return std::nullopt;
    pattern.longCount = *longCount;
    words.erase(words.begin());
  } else if (words.size() != 2 && words.size() != 4 && !IsLordWord(words.back())) {
    return Refuse(problem, ProblemKind::NotAPattern, text);
  }

  if (!words.empty() && IsLordWord(words.back())) {
    pattern.hasLord = true;
    if (!ParseNumber(words.back().substr(1), 1, 9, {CountPlace::Kind::Lord}, pattern.lord,
                     problem)) {
      // Refuse replaces ParseNumber's problem, so the detail of the bad place is dropped and only
      // BadLord and the word remain.
      return Refuse(problem, ProblemKind::BadLord, words.back());
    }
    words.pop_back();
  }

  if (words.size() != 0 && words.size() != 2 && words.size() != 4) {
    return Refuse(problem, ProblemKind::WordsAfterCount, text);
  }
  // With no words left ParseRoundWords returns true, giving a pattern of a Long Count or a Lord
  // alone.
  if (!ParseRoundWords(words, pattern, problem)) return std::nullopt;
  return pattern;
}

std::optional<MayaDatePattern> ParseRoundPattern(std::string_view text, MayaDateProblem& problem) {
  const std::vector<std::string> typed = TypedWords(text);
  const std::vector<std::string_view> words(typed.begin(), typed.end());
  // No Long Count or Lord is read, so the pattern's Long Count stays all "*".
  if (words.size() != 2 && words.size() != 4) return Refuse(problem, ProblemKind::NotARound, text);
  MayaDatePattern pattern;
  if (!ParseRoundWords(words, pattern, problem)) return std::nullopt;
  return pattern;
}

bool HasWildcard(const MayaDatePattern& p) {
  // A range or a list has no Exact(), so it counts as a wildcard as well as "*" does.
  for (const PatternValue& digit : p.longCount) {
    if (!digit.Exact()) return true;
  }
  return (p.hasTzolkin && !(p.tzolkinNumber.Exact() && p.tzolkinSign.Exact())) ||
         (p.hasHaab && !(p.haabDay.Exact() && p.haabMonth.Exact())) ||
         (p.hasLord && !p.lord.Exact());
}

bool Fits(const MayaDatePattern& pattern, const MayaDate& date) {
  // Parts the pattern leaves out keep their default "*" values, which allow any day.
  return FitsParts(pattern, date, kLongCountPart | kTzolkinPart | kHaabPart | kLordPart, false);
}

std::int64_t ValueOfLongCount(const LongCountPattern& lc) {
  // A digit that is not exact counts as 0: "9.*.0.0.0" gives the value of 9.0.0.0.0.
  return LongCountValue({lc[0].Exact().value_or(0), lc[1].Exact().value_or(0),
                         lc[2].Exact().value_or(0), lc[3].Exact().value_or(0),
                         lc[4].Exact().value_or(0)});
}

MayaDatePattern PatternOfDate(const MayaDate& date, const MayaDatePattern& pattern) {
  // The era is not copied, so it stays nullopt in the result.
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

}  // namespace quoravel
