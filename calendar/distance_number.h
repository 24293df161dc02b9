#pragma once
// Distance numbers, the spans of days the inscriptions count from one date
// to the next: places of Baktun (144000 days), Katun (7200), Tun (360),
// Uinal (20) and Kin, written lowest place last ("12.9.8" is 12 Tun
// 9 Uinal 8 Kin, 4508 days), with a sign for the direction.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/maya_date_pattern.h"

namespace quoravel {

// The Baktun place may count past 19, so that any span of the command
// line's years can be written.
inline constexpr std::int32_t kMaxDistanceBaktun = 99;

// What is wrong with a typed distance number: not of its shape at all, or
// one place out of its range (`place`).
struct DistanceProblem {
  bool notADistance = true;
  std::string typed;  // the whole text
  CountPlaceProblem place;
};

// "+12.9.8", "-2.4.7" or "12.9.8" (forward): one to five places, each in
// the range a Long Count digit has (Uinal 0..17, the others 0..19, Baktun
// up to kMaxDistanceBaktun). The days, negative backward; nullopt, with
// what is wrong in `problem`.
std::optional<std::int64_t> ParseDistanceNumber(std::string_view text, DistanceProblem& problem);

// "12.9.8", "-12.9.8": from the highest place that is not 0, and at least
// the Uinal and the Kin ("0.5" for 5 days). |days| up to 100 Baktun.
std::string DistanceNumberText(std::int64_t days);

}  // namespace quoravel
