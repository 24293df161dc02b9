#pragma once
// The subcommands of quoravel-cli. Each takes the arguments after its name
// and returns the process exit code. Failures throw CliError (a one-line
// message for stderr); main() turns it into exit code 2.
#include <span>
#include <stdexcept>
#include <string>

namespace quoravel::cli {

class CliError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

using Args = std::span<char* const>;

struct Command {
  const char* name;
  const char* usage;    // e.g. "date [YYYY-MM-DD] [--json]"
  const char* summary;  // one line for --help
  int (*run)(Args args);
};

int RunDate(Args args);
int RunTable(Args args);
int RunLongCount(Args args);
int RunNext(Args args);
int RunRender(Args args);
int RunGlyphs(Args args);

}  // namespace quoravel::cli
