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
  // "20 Ceh", the seating of Mac, is 0 Mac: the last day of a month is 19.
  if (number == "20" && pattern.haabMonth && !shortMonth) {
    pattern.haabDay = 0;
    pattern.haabMonth = *pattern.haabMonth + 1;
    return true;
  }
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

}  // namespace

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
  if ((parts & kLordPart) && !Matches(p.lord, d.lord)) return false;
  return lowDigitsOnly || !(parts & kLongCountPart) || !p.era ||
         *p.era == LongCountEraOf(d.dayCount);
}


std::optional<LongCountPattern> ParseLongCountPattern(std::string_view text,
                                                      std::optional<std::int64_t>& era,
                                                      std::string& error) {
  const std::vector<std::string_view> parts = Split(text, '.');
  const auto notALongCount = [&] {
    error = Quoted(text) + " is not a Long Count of the form B.K.T.U.K such as 9.12.11.5.18";
    return std::nullopt;
  };
  if (parts.size() < 5) return notALongCount();
  const std::size_t higher = parts.size() - 5;
  era.reset();
  if (higher > 0) {
    // Any era past the first few names no day of the years reckoned; the
    // count stops growing there so that no number of places overflows it.
    constexpr std::int64_t kEraCap = std::int64_t{1} << 40;
    std::int64_t value = 0;
    for (std::size_t i = 0; i < higher; ++i) {
      PatternValue digit;
      const std::string place = "a place above the Baktun";
      if (parts[i] == kWildcard) {
        error = Quoted(text) + ": the places above the Baktun take digits only, not *";
        return std::nullopt;
      }
      if (!ParseNumber(parts[i], 0, 19, place, digit, error)) {
        return parts[i].empty() ? notALongCount() : std::nullopt;
      }
      value = std::min(value * 20 + *digit, kEraCap);
    }
    era = value;
  }
  LongCountPattern pattern;
  for (std::size_t i = 0; i < 5; ++i) {
    // Above five places the Baktun is a digit like any other, 0..19.
    if (!ParseNumber(parts[higher + i], 0, kDigitLimits[i], kUnits[i], pattern[i], error)) {
      return parts[higher + i].empty() ? notALongCount() : std::nullopt;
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
  if (words[0].find('.') != std::string_view::npos) {
    const auto longCount = ParseLongCountPattern(words[0], pattern.era, error);
    if (!longCount) return std::nullopt;
    pattern.longCount = *longCount;
    words.erase(words.begin());
  } else if (words.size() != 2 && words.size() != 4 && !IsLordWord(words.back())) {
    error = "expected " + kShape + ", or a Calendar Round alone, not " + Quoted(text);
    return std::nullopt;
  }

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

}  // namespace quoravel
