#pragma once
// Distance numbers, the spans of days the inscriptions count from one date
// to the next: places of Kin (one day), Uinal (20), Tun (360), Katun (7200),
// Baktun (144000) and above it Pictun, Calabtun, Kinchiltun and Alautun
// (each 20 of the one below), written lowest place last ("12.9.8" is
// 12 Tun 9 Uinal 8 Kin, 4508 days), with a sign for the direction.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/maya_date_pattern.h"

namespace quoravel {

// A distance of five places may count past 19 in its Baktun place, so that
// any span of the command line's years can be written in five places.
inline constexpr std::int32_t kMaxDistanceBaktun = 99;
// Up to the Alautun.
inline constexpr std::size_t kMaxDistancePlaces = 9;

// What is wrong with a typed distance number: not of its shape at all, or
// one place out of its range (`place`).
struct DistanceProblem {
  bool notADistance = true;
  std::string typed;  // the whole text
  CountPlaceProblem place;
};

// "+12.9.8", "-2.4.7" or "12.9.8" (forward), with "−" (U+2212) for the
// minus too: one to nine places, each in the range a Long Count digit has
// (Uinal 0..17, the others 0..19; the Baktun of five places up to
// kMaxDistanceBaktun). The days, negative backward; nullopt, with what is
// wrong in `problem`.
std::optional<std::int64_t> ParseDistanceNumber(std::string_view text, DistanceProblem& problem);

// "12.9.8", "-12.9.8", "1.0.0.0.0.8": from the highest place that is not 0,
// and at least the Uinal and the Kin ("0.5" for 5 days).
std::string DistanceNumberText(std::int64_t days);

}  // namespace quoravel
