#pragma once
// What `quoravel` takes from its command line: --help, --version and the day
// to start on. Qt's own options are not looked for among these: the
// application object is made without them.
#include <optional>
#include <string>

#include "calendar/civil_date.h"

namespace quoravel {

struct ProgramArguments {
  bool help = false;
  bool version = false;
  std::optional<CivilDate> date;  // YYYY-MM-DD, years 1..9999
  std::string error;              // one line on what was wrong; empty when all is well
};

ProgramArguments ReadProgramArguments(int argc, const char* const* argv);

}  // namespace quoravel
