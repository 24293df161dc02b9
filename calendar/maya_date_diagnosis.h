#pragma once
// Why a pattern of a Maya date can never fit any day: the check that a
// search runs before it looks at a single day of its span.
#include <cstdint>
#include <optional>
#include <vector>

#include "calendar/maya_date_pattern.h"

namespace quoravel {

// Why no day can fit a pattern. Where two parts clash over a field that one
// of them allows only a few values of, those values: the Haab' days a day
// sign falls on ("Ahau days fall on days 3, 8, 13 or 18 of a Haab month
// only"), the Haab' days or the day sign of a Kin, the Lords of a Uinal and
// Kin. Otherwise the smallest group of the pattern's parts that no day has
// together ("no day has 9.12.11.5.*, * Ahau and G3").
struct NeverFits {
  enum class Kind {
    SignFallsOnHaabDays,   // the day sign `sign` falls on the Haab' days `values` only
    KinFallsOnHaabDays,    // Kin `kin` falls on the Haab' days `values` only
    KinFallsOnSign,        // Kin `kin` falls on the day sign `values[0]` only
    UinalKinFallOnLords,   // Uinal `uinal` and Kin `kin` fall on the Lords `values` only
    NoDayHasParts,         // no day has the parts `parts` (PatternPart flags) together
  };
  Kind kind = Kind::NoDayHasParts;
  std::vector<std::int32_t> values;  // ascending
  std::int32_t sign = 0, uinal = 0, kin = 0;
  unsigned parts = 0;
  friend bool operator==(const NeverFits&, const NeverFits&) = default;
};

// nullopt when some day fits the pattern (whether or not in any range of
// years); else why none can.
std::optional<NeverFits> WhyItNeverFits(const MayaDatePattern& pattern);

}  // namespace quoravel
