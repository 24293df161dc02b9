#include "calendar/distance_number.h"

#include <cstdlib>
#include <vector>

namespace quoravel {

namespace {

// Kin first: the places in the order a distance number is read from its end.
constexpr std::int32_t kPlaceLimits[5] = {19, 17, 19, 19, kMaxDistanceBaktun};
constexpr std::int64_t kPlaceDays[5] = {1, 20, 360, 7200, 144000};

}  // namespace

std::optional<std::int64_t> ParseDistanceNumber(std::string_view text, DistanceProblem& problem) {
  const auto notADistance = [&] {
    problem = {true, std::string(text), {}};
    return std::nullopt;
  };
  std::string_view digits = text;
  const bool backward = digits.starts_with('-');
  if (backward || digits.starts_with('+')) digits.remove_prefix(1);
  std::vector<std::string_view> places;
  for (std::size_t at; (at = digits.find('.')) != std::string_view::npos;) {
    places.push_back(digits.substr(0, at));
    digits.remove_prefix(at + 1);
  }
  places.push_back(digits);
  if (places.size() > 5) return notADistance();
  std::int64_t days = 0;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const std::string_view place = places[places.size() - 1 - i];
    if (place.empty() || place[0] == '-' || place[0] == '+') return notADistance();
    PatternValue value;
    const CountPlace unit{CountPlace::Kind::LongCountUnit, i};
    if (!ParseCountPlace(place, 0, kPlaceLimits[i], unit, false, value, problem.place)) {
      problem.notADistance = false;
      problem.typed = std::string(text);
      return std::nullopt;
    }
    days += *value * kPlaceDays[i];
  }
  return backward ? -days : days;
}

std::string DistanceNumberText(std::int64_t days) {
  std::int64_t left = std::llabs(days);
  std::int64_t values[5];
  for (int i = 4; i >= 0; --i) {
    values[i] = left / kPlaceDays[i];
    left %= kPlaceDays[i];
  }
  int highest = 1;
  for (int i = 4; i > 1; --i) {
    if (values[i] != 0) {
      highest = i;
      break;
    }
  }
  std::string text = days < 0 ? "-" : "";
  for (int i = highest; i >= 0; --i) {
    text += std::to_string(values[i]);
    if (i > 0) text += '.';
  }
  return text;
}

}  // namespace quoravel
