#pragma once
// The correlations in use between the Long Count and the Julian day number:
// each names the Julian day number of the Long Count's day zero.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "calendar/maya_date.h"

namespace quoravel {

struct NamedCorrelation {
  std::string_view name;
  std::int64_t julianDayNumber;
};

// The first is the default, the window's.
inline constexpr std::array<NamedCorrelation, 7> kNamedCorrelations = {{
    {"gmt", kGmtCorrelation},  // Goodman-Martinez-Thompson, 584283
    {"lounsbury", 584285},     // modified GMT
    {"martin-skidmore", 584286},
    {"martinez-hernandez", 584281},
    {"spinden", 489384},
    {"makemson", 489138},
    {"bowditch", 394483},
}};

// Case-insensitive; nullopt for a name not in the list.
std::optional<std::int64_t> FindCorrelation(std::string_view name);

}  // namespace quoravel
