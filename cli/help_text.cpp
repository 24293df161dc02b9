/*
 * Builds the help text. ProgramHelp gives the program's usages, each command with its summary, the
 * conventions and the exit statuses. CommandHelp gives one command's synopsis, description,
 * arguments, options and example. Both lay out their label-and-text tables through Columns, and
 * both end with the exit status table.
 */
#include "cli/help_text.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace quoravel::cli {

namespace {

// Rows of "  label   text", the texts lined up in one column; a text may
// hold line breaks.
std::string Columns(const std::vector<std::pair<std::string, std::string>>& rows) {
  // Every text starts after two spaces, the longest label and two more spaces. With the labels
  // "add" and "distance" (8 characters), "add" gets seven spaces of padding and both texts start
  // at column 12, as do a text's further lines, which take the indent of width + 4.
  std::size_t width = 0;
  for (const auto& row : rows) width = std::max(width, row.first.size());
  std::string text;
  const std::string indent(width + 4, ' ');
  for (const auto& [label, description] : rows) {
    text += "  " + label + std::string(width - label.size() + 2, ' ');
    for (const char c : description) {
      text += c;
      if (c == '\n') text += indent;  // a description's further lines line up too
    }
    text += "\n";
  }
  return text;
}

std::string ExitStatusText() {
  std::vector<std::pair<std::string, std::string>> rows;
  // Each exit status number becomes a label, so the meanings line up after the widest number.
  for (const ExitStatus& e : kExitStatuses) rows.emplace_back(std::to_string(e.status), e.meaning);
  return "Exit status:\n" + Columns(rows);
}

}  // namespace

std::string OptionLabel(const OptionDescription& o) {
  const std::string_view name = o.name;
  // Only help and quiet show a short form before the long one. A value name such as
  // "text|json|csv" is added only when the option has one, so flags like --verbose stand alone.
  std::string label = name == "help"    ? "-h, --help"
                      : name == "quiet" ? "-q, --quiet"
                                        : std::string("--") + o.name;
  if (o.valueName) label += std::string(" ") + o.valueName;
  return label;
}

std::string ProgramHelp(std::span<const CommandDescription* const> commands) {
  std::string text;
  // The first usage starts with "Usage: " and the others are indented by its seven characters, so
  // every "quoravel-cli" lines up.
  for (const char* usage : kProgramUsages) {
    text += std::string(text.empty() ? "Usage: " : "       ") + "quoravel-cli " + usage + "\n";
  }
  std::vector<std::pair<std::string, std::string>> rows;
  for (const CommandDescription* c : commands) rows.emplace_back(c->name, c->summary);
  return text + "\n" + kProgramDescription + "\nCommands:\n" + Columns(rows) + "\n" + kConventions +
         "\n" + ExitStatusText();
}

std::string CommandHelp(const CommandDescription& command) {
  std::string text =
      std::string("Usage: quoravel-cli ") + command.synopsis + "\n\n" + command.description;
  if (!command.arguments.empty()) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const ArgumentDescription& a : command.arguments) rows.emplace_back(a.name, a.description);
    text += "\nArguments:\n" + Columns(rows);
  }
  std::vector<std::pair<std::string, std::string>> rows;
  for (const OptionDescription& o : command.options) rows.emplace_back(OptionLabel(o), o.description);
  // --quiet and --help are added after each command's own options, so every command's help lists
  // them without the command naming them.
  rows.emplace_back(OptionLabel(kQuietOption), kQuietOption.description);
  rows.emplace_back(OptionLabel(kHelpOption), kHelpOption.description);
  text += "\nOptions:\n" + Columns(rows);
  text += std::string("\nExample:\n  quoravel-cli ") + command.example + "\n";
  text += '\n';
  text += ExitStatusText();
  return text;
}

}  // namespace quoravel::cli
