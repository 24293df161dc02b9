#include "calendar/day_list.h"

namespace quoravel {
namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\v\f";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::vector<DayListLine> DayListLinesOf(std::string_view text, const Reckoning& reckoning,
                                        std::optional<ShortDateForm> shortDate) {
  std::vector<DayListLine> lines;
  int number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.empty()) continue;
    DayListLine entry{number, std::string(line), {}};
    const std::size_t comma = line.rfind(',');
    if (comma != std::string_view::npos && ReadDay(line, reckoning, shortDate).problem != DayProblem::None) {
      entry.day = std::string(Trimmed(line.substr(0, comma)));
      entry.name = std::string(Trimmed(line.substr(comma + 1)));
    }
    lines.push_back(std::move(entry));
  }
  return lines;
}

}  // namespace quoravel
