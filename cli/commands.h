#pragma once
// The subcommands of quoravel-cli. Each is described by one table, its
// CommandDescription: the parser's options and the --help text are both made from
// it. A command runs on its parsed command line and writes through the
// checked standard output; it fails by throwing.
#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quoravel::cli {

class Output;

// The command ran but failed: exit status 1.
class CliError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Bad arguments, dates or names: exit status 2.
class UsageError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Standard output could not be written; what() is the system's reason.
class WriteError : public CliError {
public:
  using CliError::CliError;
};

struct OptionDescription {
  const char* name;         // given as --name
  const char* valueName;    // nullptr for a switch without a value
  const char* description;  // one line of help
};

struct ArgumentDescription {
  const char* name;
  const char* description;
};

// The arguments after the command name, options taken out. Texts are the
// bytes as given on the command line.
struct CommandLine {
  std::vector<std::string> arguments;
  std::map<std::string, std::string, std::less<>> values;  // option name -> last value
  std::vector<std::string> switches;                       // switches that were given

  bool Has(std::string_view option) const;
  std::optional<std::string> Value(std::string_view option) const;
  // The arguments joined by single blanks: the one text of a command that
  // takes any number of words.
  std::string Text() const;
};

inline constexpr std::size_t kAnyNumber = static_cast<std::size_t>(-1);

struct CommandDescription {
  const char* name;
  const char* synopsis;     // after "quoravel-cli "
  const char* summary;      // one line in the list of commands
  const char* description;  // paragraph of the command's help, lines broken by hand
  std::span<const ArgumentDescription> arguments;
  std::span<const OptionDescription> options;
  std::size_t minArguments;
  std::size_t maxArguments;  // kAnyNumber: no limit
  const char* example;       // one example command line, after "quoravel-cli "
  int (*run)(const CommandLine& line, Output& out);
};

extern const CommandDescription kDateCommand;
extern const CommandDescription kTableCommand;
extern const CommandDescription kLongCountCommand;
extern const CommandDescription kNextCommand;
extern const CommandDescription kPreviousCommand;
extern const CommandDescription kMatchCommand;
extern const CommandDescription kAddCommand;
extern const CommandDescription kDistanceCommand;
extern const CommandDescription kDescribeCommand;
extern const CommandDescription kLunarCommand;
extern const CommandDescription kRenderCommand;
extern const CommandDescription kGlyphsCommand;
extern const CommandDescription kWorksheetCommand;

}  // namespace quoravel::cli
