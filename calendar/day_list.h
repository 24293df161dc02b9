#pragma once
// A list of days, one a line, each in any form ReadDay takes and with an
// optional name after a comma: "2011-05-14, Lena". The worksheet's list of
// a class's birthdays, read alike by the window and the command line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/day_reading.h"

namespace quoravel {

struct DayListLine {
  int number = 0;          // 1 for the first line of the text
  std::string day;         // the day's text, blanks around it taken off
  std::string name;        // the name after the comma, or empty
};

// The lines of `text` that hold more than blanks, each split into its day
// and its name. A line that reads as a day whole has no name: a written
// date may end in a comma ("2011-05-14,"); otherwise the name follows
// the last comma.
std::vector<DayListLine> DayListLinesOf(std::string_view text, const Reckoning& reckoning,
                                        std::optional<ShortDateForm> shortDate = std::nullopt);

}  // namespace quoravel
