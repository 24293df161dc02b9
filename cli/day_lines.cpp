/*
 * Hands days to a command: from its one DAY argument, from each line of standard input for "-", or
 * today when no argument is given. ForEachLine cuts comments and blanks from each line, passes
 * what is left on, and turns a thrown usage or command error into a complaint with the line's
 * number while reading goes on.
 */
#include "cli/day_lines.h"

#include <cctype>
#include <iostream>

#include "calendar/today.h"

#include "cli/argument_values.h"
#include "cli/commands.h"
#include "cli/notes.h"

namespace quoravel::cli {

int ForEachLine(std::istream& in, const std::function<void(const std::string& text)>& each) {
  int status = 0;
  std::string line;
  for (std::size_t number = 1; std::getline(in, line); ++number) {
    // Everything from the first '#' is dropped, then trailing whitespace, then leading blanks are
    // skipped: "  9.12.11.5.18  # birth" gives "9.12.11.5.18". An empty line is skipped but still
    // counted in the numbering.
    std::string text = line.substr(0, line.find('#'));
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    const std::size_t start = text.find_first_not_of(" \t\v\f");
    if (start == std::string::npos) continue;
    try {
      each(text.substr(start));
    } catch (const WriteError&) {
      throw;
    } catch (const std::runtime_error& e) {  // a UsageError or a CliError
      Complain("line " + std::to_string(number) + ": " + e.what());
      status = 1;
    }
  }
  return status;
}

int ForEachDay(const std::string& argument, const Reckoning& reckoning,
               const std::function<void(std::int64_t julianDayNumber)>& each) {
  if (argument != kStandardInputDay) {
    each(ParseDayArgument(argument, reckoning));
    return 0;
  }
  return ForEachLine(std::cin, [&](const std::string& text) {
    each(ParseDayArgument(text, reckoning));
  });
}

int ForEachDayOrToday(const std::vector<std::string>& arguments, const Reckoning& reckoning,
                      const std::function<void(std::int64_t julianDayNumber)>& each) {
  if (!arguments.empty()) return ForEachDay(arguments.front(), reckoning, each);
  // Today needs no parsing, so this path always returns 0.
  each(Today());
  return 0;
}

}  // namespace quoravel::cli
