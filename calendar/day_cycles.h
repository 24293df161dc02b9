#pragma once
// The cycles scholars read beside the Calendar Round, for the day of a
// Maya date:
//
// - the 819-day count. Its station days are those whose day count n has
//   (n + 3) mod 819 = 0, such as 1 Caban 5 Cumku three days before the
//   creation; each station takes the next of the four directions and their
//   colours, east (red), north (white), west (black), south (yellow), the
//   station three days before the creation being the east's.
// - the year bearer: the Tzolk'in day that began the Haab' year in which
//   the day falls. Where the year began depends on the system: on 0 Pop in
//   the Classic inscriptions (bearers Ik, Manik, Eb, Caban), a day later in
//   the Campeche system (Akbal, Lamat, Ben, Eznab) and two days later in
//   the Postclassic Yucatec one of Mayapan (Kan, Muluc, Ix, Cauac).
// - the k'atun ending: the first day on or after the day whose Tun, Uinal
//   and Kin are 0, always an Ahau day; it names the k'atun ("K'atun 8 Ahau").
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "calendar/maya_date.h"

namespace quoravel {

inline constexpr std::int64_t kDaysOf819Count = 819;
inline constexpr std::int64_t kDaysPerKatun = 7200;

inline constexpr std::array<std::string_view, 4> kDirectionNames = {"east", "north", "west",
                                                                     "south"};
inline constexpr std::array<std::string_view, 4> kDirectionColours = {"red", "white", "black",
                                                                       "yellow"};

struct Station819 {
  std::int64_t dayCount = 0;   // the last station on or before the day
  std::int32_t daysSince = 0;  // 0..818
  std::int32_t direction = 0;  // index into kDirectionNames and kDirectionColours
  friend bool operator==(const Station819&, const Station819&) = default;
};

struct YearBearerSystem {
  std::string_view name;       // as --bearer takes it
  std::int32_t yearStart;      // the day of Pop, 0..2, on which the year begins
  std::string_view bearers;    // the four bearers, for the help
};

// The first is the default.
inline constexpr std::array<YearBearerSystem, 3> kYearBearerSystems = {{
    {"tikal", 0, "Ik, Manik, Eb, Caban"},
    {"campeche", 1, "Akbal, Lamat, Ben, Eznab"},
    {"mayapan", 2, "Kan, Muluc, Ix, Cauac"},
}};

// nullopt for a name not in the list; exact, lower case.
std::optional<YearBearerSystem> FindYearBearerSystem(std::string_view name);

struct YearBearer {
  std::int64_t dayCount = 0;  // the day that began the year
  Tzolkin tzolkin{};
  friend bool operator==(const YearBearer&, const YearBearer&) = default;
};

struct KatunEnding {
  std::int64_t dayCount = 0;
  LongCountDigits longCount;
  Tzolkin tzolkin{};  // always an Ahau day
  friend bool operator==(const KatunEnding&, const KatunEnding&) = default;
};

struct DayCycles {
  Station819 station;
  YearBearer bearer;
  KatunEnding katun;
  friend bool operator==(const DayCycles&, const DayCycles&) = default;
};

Station819 Station819Of(std::int64_t dayCount);
YearBearer YearBearerOf(const MayaDate& day, const YearBearerSystem& system);
KatunEnding KatunEndingOf(const MayaDate& day);

DayCycles DayCyclesOf(const MayaDate& day, const YearBearerSystem& system);

}  // namespace quoravel
