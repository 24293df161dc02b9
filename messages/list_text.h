#pragma once
// Lists in an English line: "a, b and c", "3, 8, 13 or 18".
#include <string>
#include <string_view>
#include <vector>

namespace quoravel {

// The items with ", " between them and `last` (" and ", " or ") before the
// last one; one item alone, and nothing for none.
std::string JoinedList(const std::vector<std::string>& items, std::string_view last = " and ");

}  // namespace quoravel
