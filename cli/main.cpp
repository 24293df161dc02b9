// quoravel-cli: the Calendar Round arithmetic and picture without a window.
#include <cstdio>
#include <cstring>
#include <exception>
#include <span>

#include "cli/commands.h"

namespace {

using quoravel::cli::Command;

constexpr Command kCommands[] = {
    {"date", "date [YYYY-MM-DD] [--json]", "print the read-outs of a day (default: today)",
     quoravel::cli::RunDate},
    {"table", "table FROM TO", "CSV of every day from FROM to TO inclusive",
     quoravel::cli::RunTable},
    {"longcount", "longcount B.K.T.U.K", "every date of years 1..9999 with that Long Count",
     quoravel::cli::RunLongCount},
    {"next", "next ROUND [--after YYYY-MM-DD] [--count N]",
     "the next days carrying a Calendar Round, Tzolkin or Haab date", quoravel::cli::RunNext},
    {"render", "render [YYYY-MM-DD] --png FILE [--size WxH] [--substep K] [--back] [--scale F]",
     "write the gear-train picture of a day as PNG", quoravel::cli::RunRender},
    {"glyphs", "glyphs --png FILE", "draw a contact sheet of the day signs and month glyphs",
     quoravel::cli::RunGlyphs},
};

void PrintHelp(std::FILE* out) {
  std::fputs("Usage: quoravel-cli COMMAND [ARGS]\n\nCommands:\n", out);
  for (const Command& c : kCommands) std::fprintf(out, "  %-45s %s\n", c.usage, c.summary);
  std::fputs("\nDates are YYYY-MM-DD in 0001-01-01..9999-12-31.\n", out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    PrintHelp(stderr);
    return 2;
  }
  if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0 ||
      std::strcmp(argv[1], "help") == 0) {
    PrintHelp(stdout);
    return 0;
  }
  for (const Command& c : kCommands) {
    if (std::strcmp(argv[1], c.name) != 0) continue;
    std::span<char* const> args(argv + 2, static_cast<std::size_t>(argc - 2));
    for (char* a : args) {
      if (std::strcmp(a, "--help") == 0) {
        std::printf("Usage: quoravel-cli %s\n%s\n", c.usage, c.summary);
        return 0;
      }
    }
    try {
      return c.run(args);
    } catch (const std::exception& e) {
      std::fflush(stdout);
      std::fprintf(stderr, "quoravel-cli %s: %s\n", c.name, e.what());
      return 2;
    }
  }
  std::fprintf(stderr, "quoravel-cli: unknown command '%s' (see --help)\n", argv[1]);
  return 2;
}
