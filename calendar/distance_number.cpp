#include "calendar/distance_number.h"

#include <cstdlib>
#include <vector>

#include "calendar/typed_words.h"

namespace quoravel {

namespace {

// Kin first: the places in the order a distance number is read from its end.
constexpr std::int64_t kPlaceDays[kMaxDistancePlaces] = {
    1, 20, 360, 7200, 144000, 2880000, 57600000, 1152000000, 23040000000};

constexpr std::int32_t PlaceLimit(std::size_t place, std::size_t places) {
  if (place == 1) return 17;
  return place == 4 && places == 5 ? kMaxDistanceBaktun : 19;
}

}  // namespace

std::optional<std::int64_t> ParseDistanceNumber(std::string_view typed, DistanceProblem& problem) {
  const auto notADistance = [&] {
    problem = {true, std::string(typed), {}};
    return std::nullopt;
  };
  const std::string text = WithAsciiMinus(typed);
  std::string_view digits = text;
  const bool backward = digits.starts_with('-');
  if (backward || digits.starts_with('+')) digits.remove_prefix(1);
  std::vector<std::string_view> places;
  for (std::size_t at; (at = digits.find('.')) != std::string_view::npos;) {
    places.push_back(digits.substr(0, at));
    digits.remove_prefix(at + 1);
  }
  places.push_back(digits);
  if (places.size() > kMaxDistancePlaces) return notADistance();
  std::int64_t days = 0;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const std::string_view place = places[places.size() - 1 - i];
    if (place.empty() || place[0] == '-' || place[0] == '+') return notADistance();
    std::int32_t value = 0;
    const CountPlace unit{CountPlace::Kind::LongCountUnit, i};
    if (!ParseCountNumber(place, 0, PlaceLimit(i, places.size()), unit, value, problem.place)) {
      problem.notADistance = false;
      problem.typed = std::string(typed);
      return std::nullopt;
    }
    days += value * kPlaceDays[i];
  }
  return backward ? -days : days;
}

std::string DistanceNumberText(std::int64_t days) {
  std::int64_t left = std::llabs(days);
  std::vector<std::int64_t> values;  // Kin first
  for (std::size_t i = 0; i + 1 < kMaxDistancePlaces; ++i) {
    const std::int64_t base = kPlaceDays[i + 1] / kPlaceDays[i];
    values.push_back(left % base);
    left /= base;
  }
  values.push_back(left);
  std::size_t highest = 1;
  for (std::size_t i = values.size() - 1; i > 1; --i) {
    if (values[i] != 0) {
      highest = i;
      break;
    }
  }
  std::string text = days < 0 ? "-" : "";
  for (std::size_t i = highest + 1; i-- > 0;) {
    text += std::to_string(values[i]);
    if (i > 0) text += '.';
  }
  return text;
}

}  // namespace quoravel
