/*
 * Reads the command line into ProgramArguments: the help and version flags and at most one date.
 * Reading goes on past a problem, so later flags still count, but only the first problem's text is
 * kept in error.
 */
#include "shell/program_arguments.h"

#include <cctype>
#include <string_view>

#include "calendar/iso_date.h"
#include "messages/calendar_problems.h"
#include "messages/typed_text.h"

namespace quoravel {
namespace {

// The day of a date text, or what is wrong with it, worded as quoravel-cli
// words the same problem.
std::string ReadDate(std::string_view text, CivilDate& date) {
  // Gregorian years 1 to 9999 only; an empty problem text means the date was read.
  const IsoDateProblem problem = ReadIsoDate(text, CivilCalendar::Gregorian, 1, 9999, date);
  return DateProblemText(problem, text, CivilCalendar::Gregorian,
                         "0001-01-01..9999-12-31, the years the window shows", false);
}

void ReadDateArgument(std::string_view arg, ProgramArguments& arguments) {
  // Only an accepted date blocks another; after a rejected first date a second is still read,
  // though the first error stays.
  if (arguments.date) {
    if (arguments.error.empty()) arguments.error = "one date at most, not also " + Quoted(arg);
    return;
  }
  CivilDate date;
  const std::string problem = ReadDate(arg, date);
  if (problem.empty()) {
    arguments.date = date;
  } else if (arguments.error.empty()) {
    arguments.error = problem;
  }
}

}  // namespace

ProgramArguments ReadProgramArguments(int argc, const char* const* argv) {
  ProgramArguments arguments;
  bool options = true;  // until "--", after which every argument is a date
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Only the first "--" ends the options; a later one goes to the date reader.
    if (options && arg == "--") {
      options = false;
    } else if (!options) {
      ReadDateArgument(arg, arguments);
    } else if (arg == "-h" || arg == "--help") {
      arguments.help = true;
    } else if (arg == "-v" || arg == "--version") {
      arguments.version = true;
    } else if (arg.size() > 1 && arg[0] == '-' && !std::isdigit(static_cast<unsigned char>(arg[1]))) {
      if (arguments.error.empty()) arguments.error = "unknown option " + Quoted(arg) + " (see quoravel --help)";
    } else {
      ReadDateArgument(arg, arguments);
    }
  }
  return arguments;
}

}  // namespace quoravel
