#pragma once
// The grammar of whole Maya dates as an inscription gives them: a Long
// Count, then optionally a Tzolk'in date, a Haab' date and a Lord of the
// Night, in that order ("9.12.11.5.18 6 Etznab 11 Yax G1"). Any Long Count
// digit, number, name or the Lord may be "*" where the stone cannot be
// read. A Calendar Round alone is read by the same rules.
//
// A Long Count may have places above the Baktun (Pictun, Calabtun, ...,
// each 20 of the one below): "1.0.0.0.0.8" is 2,880,008 days after the
// creation. Such a count is counted from the creation, so its higher places
// name the era of its day (LongCountEraOf). A Haab' day may be written as
// the seating of the next month, "20 Ceh", which is read as 0 Mac.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/maya_date.h"
#include "calendar/maya_names.h"

namespace quoravel {

// One position of a pattern: the values it allows. "*" allows any; a
// number one; a range ("10-14") or a list ("{11,12}") several. The values
// of every position of a Maya date lie in 0..31.
class PatternValue {
public:
  constexpr PatternValue() = default;  // "*"
  // A number given is the one value allowed.
  constexpr PatternValue(std::int32_t value) : mask_(std::uint32_t{1} << value) {}
  static constexpr PatternValue OfMask(std::uint32_t mask) {
    PatternValue value;
    value.mask_ = mask;
    return value;
  }

  constexpr bool IsAny() const { return mask_ == kAny; }
  constexpr bool Allows(std::int32_t value) const {
    return value >= 0 && value < 32 && ((mask_ >> value) & 1u) != 0;
  }
  // The one value allowed, if it is one.
  constexpr std::optional<std::int32_t> Exact() const {
    if (IsAny() || std::popcount(mask_) != 1) return std::nullopt;
    return std::countr_zero(mask_);
  }
  constexpr std::uint32_t Mask() const { return mask_; }
  friend constexpr bool operator==(PatternValue, PatternValue) = default;

private:
  static constexpr std::uint32_t kAny = ~std::uint32_t{0};
  std::uint32_t mask_ = kAny;
};

// Baktun, Katun, Tun, Uinal, Kin.
using LongCountPattern = std::array<PatternValue, 5>;

struct MayaDatePattern {
  LongCountPattern longCount;
  // The era that places above the Baktun name; nullopt for five places.
  std::optional<std::int64_t> era;
  bool hasTzolkin = false;
  PatternValue tzolkinNumber, tzolkinSign;
  bool hasHaab = false;
  PatternValue haabDay, haabMonth;
  bool hasLord = false;
  PatternValue lord;
};

// Which place of a count a problem lies in.
struct CountPlace {
  enum class Kind { LongCountUnit, AboveBaktun, TzolkinNumber, HaabDay, Lord };
  constexpr CountPlace(Kind kind = Kind::LongCountUnit, std::size_t unit = 0,
                       std::optional<std::int32_t> month = std::nullopt)
      : kind(kind), unit(unit), month(month) {}
  Kind kind;
  std::size_t unit;                   // LongCountUnit: places above the Kin (LongCountUnitName)
  std::optional<std::int32_t> month;  // HaabDay: the month, when one is given
};

// A place of a count typed by hand that is not one.
struct CountPlaceProblem {
  enum class Kind {
    NotANumber,  // neither digits nor, where allowed, "*"
    TooLarge,    // digits too many for any place
    OutOfRange,  // a number outside min..max
    EmptyRange,  // a range whose first value is above its last ("14-10")
  };
  Kind kind = Kind::NotANumber;
  CountPlace place;
  std::int32_t min = 0, max = 0;
  bool wildcard = false;  // whether "*" was allowed
  std::string typed;      // the place as typed
};

// One number of a count typed by hand: digits from min to max. On failure
// returns false and says why in `problem`.
bool ParseCountNumber(std::string_view word, std::int32_t min, std::int32_t max,
                      const CountPlace& place, std::int32_t& value, CountPlaceProblem& problem);
// One place of a pattern: a number, "*", a range "10-14" or a list
// "{11,12,14-16}" of values from min to max (at most 31).
bool ParseCountPlace(std::string_view word, std::int32_t min, std::int32_t max,
                     const CountPlace& place, PatternValue& value, CountPlaceProblem& problem);

// What is wrong with a typed Maya date, a pattern of one or a Calendar Round.
struct MayaDateProblem {
  enum class Kind {
    NothingGiven,         // no word at all
    NotAPattern,          // no Long Count, and not a Calendar Round alone either
    WordsAfterCount,      // the words after the Long Count are no Calendar Round
    NotARound,            // not "4 Ahau 8 Cumku", "4 Ahau" or "8 Cumku"
    NotALongCount,        // fewer than five places, or an empty one
    WildcardAboveBaktun,  // "*" in a place above the Baktun
    BadPlace,             // `place` says which and why
    UnknownDaySign,       // `nearest` is the day sign nearest in spelling
    UnknownMonth,         // `nearest` is the month nearest in spelling
    TzolkinNotFirst,      // a Haab' date before the Tzolk'in date, or two of one
    BadLord,              // not G1..G9 or G*
  };
  Kind kind = Kind::NothingGiven;
  std::string typed;  // the whole text, the Long Count, the name or the Lord, as the kind says
  CountPlaceProblem place;
  std::int32_t nearest = -1;
};

// "B.K.T.U.K" with digits in range (Baktun, Katun, Tun and Kin 0..19, Uinal
// 0..17) or "*", or a longer count whose places above the Baktun are digits
// 0..19; their era goes to `era` (nullopt for five places). On failure
// returns nullopt and says why in `problem`.
std::optional<LongCountPattern> ParseLongCountPattern(std::string_view text,
                                                      std::optional<std::int64_t>& era,
                                                      MayaDateProblem& problem);

// The whole pattern; a lone pair whose name is "*" is read as the Tzolk'in
// date, which comes first. Without a Long Count (the first word has no
// dot) the Long Count is all "*". Names in any spelling.
std::optional<MayaDatePattern> ParseMayaDatePattern(std::string_view text,
                                                    MayaDateProblem& problem);

// A Calendar Round alone, as next and previous take it: "4 Ahau 8 Cumku",
// "4 Ahau" or "8 Cumku", read as the same parts of a whole pattern are
// read; the Long Count is all "*" and there is no Lord.
std::optional<MayaDatePattern> ParseRoundPattern(std::string_view text, MayaDateProblem& problem);

bool HasWildcard(const MayaDatePattern& pattern);
bool Fits(const MayaDatePattern& pattern, const MayaDate& date);

// The value, 0..2879999, that a Long Count without wildcards writes (the
// days since the start of its era, LongCountValueOf).
std::int64_t ValueOfLongCount(const LongCountPattern& longCount);

// The parts of `date` that `pattern` has, as a pattern without wildcards.
MayaDatePattern PatternOfDate(const MayaDate& date, const MayaDatePattern& pattern);

// Which parts of a pattern a day is checked against.
enum PatternPart : unsigned {
  kLongCountPart = 1,
  kTzolkinPart = 2,
  kHaabPart = 4,
  kLordPart = 8,
  kEveryPart = 15
};

// Whether `date` fits the chosen parts of the pattern; `lowDigitsOnly`
// leaves the Tun, Katun and Baktun digits and the era out.
bool FitsParts(const MayaDatePattern& pattern, const MayaDate& date, unsigned parts,
               bool lowDigitsOnly);

}  // namespace quoravel
