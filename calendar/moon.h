#pragma once
// The Moon's age on a day, as the Lunar Series of an inscription gives it:
// the whole days since the last astronomical new moon before 18:00 UT of
// the day (noon in the Maya area), that new moon's instant, and the number
// of its lunation since the Long Count's day zero.
//
// The new moons are the true new moons of Jean Meeus, Astronomical
// Algorithms (2nd ed., 1998), chapter 49: the mean phase corrected by the
// periodic terms and the planetary arguments, in Terrestrial Time. They are
// brought to Universal Time by the polynomial expressions for Delta T of
// Espenak and Meeus, Five Millennium Canon of Solar Eclipses (NASA
// TP-2006-214141), which cover the years -1999..3000.
#include <cstdint>

namespace quoravel {

// Meeus' lunation index k: 0 is the new moon of 2000-01-06, each new moon
// one more.
using LunationIndex = std::int64_t;

// Delta T = TT - UT in seconds, for a decimal year (2000.5 is mid-2000).
double DeltaTSeconds(double decimalYear);

// The Julian ephemeris day (TT) of the true new moon k.
double NewMoonTerrestrial(LunationIndex k);

// The same instant in Universal Time, as a Julian date.
double NewMoonUniversal(LunationIndex k);

// The last new moon at or before the instant (a Julian date in UT). The
// search starts from the mean lunation nearest the instant with Delta T
// taken in, so it settles in a few steps at any instant.
LunationIndex LastNewMoonBefore(double julianDateUt);

// A Universal Time instant to the nearest minute: the Julian day number of
// its civil day and the minute of that day, 0..1439.
struct MinuteOfDay {
  std::int64_t julianDayNumber = 0;
  std::int32_t minute = 0;
  friend bool operator==(const MinuteOfDay&, const MinuteOfDay&) = default;
};
MinuteOfDay NearestMinute(double julianDateUt);
// The same instant to the nearest whole hour (the minute a multiple of 60).
MinuteOfDay NearestHour(double julianDateUt);

// The years in which the new moons above fall within a few minutes of a
// modern ephemeris, so that they are given to the minute.
inline constexpr double kMoonToTheMinuteFirstYear = -999;
inline constexpr double kMoonToTheMinuteLastYear = 2999;
bool NewMoonToTheMinute(double julianDateUt);
// Outside those years, the hours by which a new moon may be off, rounded
// to whole hours: the uncertainty of Delta T grows with the square of the centuries
// from the present, to about 3 hours in 3150 BCE and 18 hours in 10000 BCE.
std::int32_t NewMoonErrorHours(double julianDateUt);

struct MoonAge {
  std::int32_t age = 0;          // whole days from the new moon to 18:00 UT of the day
  double newMoonUt = 0;          // the new moon, a Julian date in UT
  double nextNewMoonUt = 0;      // the new moon that ends the lunation
  std::int64_t lunation = 0;     // new moons since the one before day zero's noon in the Maya area
  LunationIndex index = 0;       // Meeus' index of the new moon
  friend bool operator==(const MoonAge&, const MoonAge&) = default;
};

// The Moon's age on the day of a Julian day number, its lunations counted
// from the day of Julian day number `dayZero` (lunation 0 is the one in
// progress at 18:00 UT of that day). Consecutive days usually share a
// lunation, so the last new moons found are kept: a list of days finds
// each new moon once.
MoonAge MoonAgeOf(std::int64_t julianDayNumber, std::int64_t dayZero);

}  // namespace quoravel
