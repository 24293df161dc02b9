#include "calendar/moon.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace quoravel {

namespace {

constexpr double kMeanLunation = 29.530588861;
constexpr double kNewMoonOfK0 = 2451550.09766;  // mean new moon of 2000-01-06, TT
// 18:00 UT is a quarter day after the Julian date of noon.
constexpr double kEveningInMayaArea = 0.25;

// Arguments grow by hundreds of degrees a lunation; brought into one turn
// first, their sines stay exact and quick.
double Sin(double degrees) {
  return std::sin((degrees - 360.0 * std::floor(degrees / 360.0)) * std::numbers::pi / 180.0);
}

double Polynomial(double x, std::initializer_list<double> coefficients) {
  double value = 0;
  double power = 1;
  for (const double c : coefficients) {
    value += c * power;
    power *= x;
  }
  return value;
}

// The decimal year of a Julian date, near enough for Delta T.
double DecimalYear(double julianDate) { return 2000.0 + (julianDate - 2451545.0) / 365.25; }

struct NewMoonCache {
  std::int64_t dayZero = 0;
  LunationIndex dayZeroLunation = 0;
  bool dayZeroKnown = false;
  LunationIndex k = 0;
  double start = 0;  // the new moon k, UT
  double next = 0;   // the new moon k + 1, UT; none known while next <= start
};

}  // namespace

// Espenak and Meeus, Five Millennium Canon of Solar Eclipses, section 2.6.
double DeltaTSeconds(double y) {
  if (y < -500) {
    const double u = (y - 1820) / 100;
    return -20 + 32 * u * u;
  }
  if (y < 500) {
    return Polynomial(y / 100, {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192,
                                0.0090316521});
  }
  if (y < 1600) {
    return Polynomial((y - 1000) / 100, {1574.2, -556.01, 71.23472, 0.319781, -0.8503463,
                                         -0.005050998, 0.0083572073});
  }
  if (y < 1700) return Polynomial(y - 1600, {120, -0.9808, -0.01532, 1.0 / 7129});
  if (y < 1800) {
    return Polynomial(y - 1700, {8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000});
  }
  if (y < 1860) {
    return Polynomial(y - 1800, {13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436,
                                 0.0000121272, -0.0000001699, 0.000000000875});
  }
  if (y < 1900) {
    return Polynomial(y - 1860,
                      {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174});
  }
  if (y < 1920) return Polynomial(y - 1900, {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197});
  if (y < 1941) return Polynomial(y - 1920, {21.20, 0.84493, -0.076100, 0.0020936});
  if (y < 1961) return Polynomial(y - 1950, {29.07, 0.407, -1.0 / 233, 1.0 / 2547});
  if (y < 1986) return Polynomial(y - 1975, {45.45, 1.067, -1.0 / 260, -1.0 / 718});
  if (y < 2005) {
    return Polynomial(y - 2000,
                      {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599});
  }
  if (y < 2050) return Polynomial(y - 2000, {62.92, 0.32217, 0.005589});
  const double u = (y - 1820) / 100;
  if (y < 2150) return -20 + 32 * u * u - 0.5628 * (2150 - y);
  return -20 + 32 * u * u;
}

// Meeus, Astronomical Algorithms, chapter 49: (49.1), (49.4) to (49.7), the
// new moon's periodic terms and the fourteen planetary arguments.
double NewMoonTerrestrial(LunationIndex index) {
  const auto k = static_cast<double>(index);
  const double t = k / 1236.85;
  const double jde = kNewMoonOfK0 + kMeanLunation * k +
                     Polynomial(t, {0, 0, 0.00015437, -0.000000150, 0.00000000073});
  const double e = Polynomial(t, {1, -0.002516, -0.0000074});
  const double m = 2.5534 + 29.10535670 * k + Polynomial(t, {0, 0, -0.0000014, -0.00000011});
  const double mp = 201.5643 + 385.81693528 * k +
                    Polynomial(t, {0, 0, 0.0107582, 0.00001238, -0.000000058});
  const double f = 160.7108 + 390.67050284 * k +
                   Polynomial(t, {0, 0, -0.0016118, -0.00000227, 0.000000011});
  const double omega = 124.7746 - 1.56375588 * k + Polynomial(t, {0, 0, 0.0020672, 0.00000215});

  const double periodic =
      -0.40720 * Sin(mp) + 0.17241 * e * Sin(m) + 0.01608 * Sin(2 * mp) + 0.01039 * Sin(2 * f) +
      0.00739 * e * Sin(mp - m) - 0.00514 * e * Sin(mp + m) + 0.00208 * e * e * Sin(2 * m) -
      0.00111 * Sin(mp - 2 * f) - 0.00057 * Sin(mp + 2 * f) + 0.00056 * e * Sin(2 * mp + m) -
      0.00042 * Sin(3 * mp) + 0.00042 * e * Sin(m + 2 * f) + 0.00038 * e * Sin(m - 2 * f) -
      0.00024 * e * Sin(2 * mp - m) - 0.00017 * Sin(omega) - 0.00007 * Sin(mp + 2 * m) +
      0.00004 * Sin(2 * mp - 2 * f) + 0.00004 * Sin(3 * m) + 0.00003 * Sin(mp + m - 2 * f) +
      0.00003 * Sin(2 * mp + 2 * f) - 0.00003 * Sin(mp + m + 2 * f) +
      0.00003 * Sin(mp - m + 2 * f) - 0.00002 * Sin(mp - m - 2 * f) - 0.00002 * Sin(3 * mp + m) +
      0.00002 * Sin(4 * mp);

  struct Argument {
    double base, perLunation, coefficient;
  };
  // A1, whose argument also has a term in t squared, comes first.
  static constexpr Argument kPlanetary[] = {
      {299.77, 0.107408, 0.000325}, {251.88, 0.016321, 0.000165}, {251.83, 26.651886, 0.000164},
      {349.42, 36.412478, 0.000126}, {84.66, 18.206239, 0.000110}, {141.74, 53.303771, 0.000062},
      {207.14, 2.453732, 0.000060}, {154.84, 7.306860, 0.000056},  {34.52, 27.261239, 0.000047},
      {207.19, 0.121824, 0.000042}, {291.34, 1.844379, 0.000040},  {161.72, 24.198154, 0.000037},
      {239.56, 25.513099, 0.000035}, {331.55, 3.592518, 0.000023},
  };
  double planetary = 0;
  for (const Argument& a : kPlanetary) {
    const double square = &a == kPlanetary ? -0.009173 * t * t : 0.0;
    planetary += a.coefficient * Sin(a.base + a.perLunation * k + square);
  }
  return jde + periodic + planetary;
}

double NewMoonUniversal(LunationIndex k) {
  const double tt = NewMoonTerrestrial(k);
  return tt - DeltaTSeconds(DecimalYear(tt)) / 86400.0;
}

LunationIndex LastNewMoonBefore(double julianDateUt) {
  // The mean lunation of the instant in Terrestrial Time. Far from the
  // present Delta T grows to many days, and the mean lunation's length
  // drifts from the true one by the polynomial's terms, so the estimate is
  // corrected by how far its new moon falls from the instant: each
  // correction leaves the error a small part of what it was.
  const double terrestrial = julianDateUt + DeltaTSeconds(DecimalYear(julianDateUt)) / 86400.0;
  auto k = static_cast<LunationIndex>(std::floor((terrestrial - kNewMoonOfK0) / kMeanLunation));
  for (int i = 0; i < 8; ++i) {
    const double off = std::floor((julianDateUt - NewMoonUniversal(k)) / kMeanLunation);
    // Far beyond the years the polynomials were made for, the new moons
    // they give are no longer in order; the search stops where it is.
    if (off == 0 || !(std::fabs(off) < 1e6)) break;
    k += static_cast<LunationIndex>(off);
  }
  // The true new moon is within about 0.6 day of the mean one, so a step or
  // two settles it.
  for (int i = 0; i < 4 && NewMoonUniversal(k) > julianDateUt; ++i) --k;
  for (int i = 0; i < 4 && NewMoonUniversal(k + 1) <= julianDateUt; ++i) ++k;
  return k;
}

MinuteOfDay NearestMinute(double julianDateUt) {
  // A civil day starts half a day before the Julian date of its noon.
  const auto minutes = static_cast<std::int64_t>(std::llround((julianDateUt + 0.5) * 1440.0));
  const std::int64_t day = minutes >= 0 ? minutes / 1440 : -((-minutes + 1439) / 1440);
  return {day, static_cast<std::int32_t>(minutes - day * 1440)};
}

MinuteOfDay NearestHour(double julianDateUt) {
  MinuteOfDay minute = NearestMinute(julianDateUt);
  const std::int32_t hour = (minute.minute + 30) / 60;
  if (hour == 24) return {minute.julianDayNumber + 1, 0};
  return {minute.julianDayNumber, hour * 60};
}

bool NewMoonToTheMinute(double julianDateUt) {
  const double year = DecimalYear(julianDateUt);
  return year >= kMoonToTheMinuteFirstYear && year < kMoonToTheMinuteLastYear + 1;
}

std::int32_t NewMoonErrorHours(double julianDateUt) {
  if (NewMoonToTheMinute(julianDateUt)) return 0;
  // Fitted through the drift of these new moons from an ephemeris: about
  // 2.5 hours in 3150 BCE and 18 hours in 10000 BCE.
  const double centuries = (DecimalYear(julianDateUt) - 1820.0) / 100.0;
  return std::max(1, static_cast<std::int32_t>(std::lround(0.00129 * centuries * centuries)));
}

MoonAge MoonAgeOf(std::int64_t julianDayNumber, std::int64_t dayZero) {
  thread_local NewMoonCache cache;
  const double evening = static_cast<double>(julianDayNumber) + kEveningInMayaArea;
  if (!(evening >= cache.start && evening < cache.next)) {
    // A list of days running forward reaches the next lunation: one new
    // moon more to find. Any other day is looked up afresh.
    const bool known = cache.next > cache.start;
    const bool onward = known && evening >= cache.next &&
                        evening < cache.next + 1.5 * kMeanLunation;
    const double afterNext = onward ? NewMoonUniversal(cache.k + 2) : 0.0;
    if (onward && evening < afterNext) {
      ++cache.k;
      cache.start = cache.next;
      cache.next = afterNext;
    } else {
      cache.k = LastNewMoonBefore(evening);
      cache.start = NewMoonUniversal(cache.k);
      cache.next = NewMoonUniversal(cache.k + 1);
    }
  }
  if (!cache.dayZeroKnown || cache.dayZero != dayZero) {
    cache.dayZeroLunation = LastNewMoonBefore(static_cast<double>(dayZero) + kEveningInMayaArea);
    cache.dayZero = dayZero;
    cache.dayZeroKnown = true;
  }
  return {static_cast<std::int32_t>(std::floor(evening - cache.start)), cache.start, cache.next,
          cache.k - cache.dayZeroLunation, cache.k};
}

}  // namespace quoravel
