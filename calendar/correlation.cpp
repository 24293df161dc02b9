#include "calendar/correlation.h"

#include <cctype>

namespace quoravel {

std::optional<std::int64_t> FindCorrelation(std::string_view name) {
  for (const NamedCorrelation& c : kNamedCorrelations) {
    if (c.name.size() != name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < name.size() && same; ++i) {
      same = std::tolower(static_cast<unsigned char>(name[i])) == c.name[i];
    }
    if (same) return c.julianDayNumber;
  }
  return std::nullopt;
}

}  // namespace quoravel
