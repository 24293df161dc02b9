#include "cli/help_text.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace quoravel::cli {

namespace {

constexpr const char* kProgramSynopsis =
    "Usage: quoravel-cli COMMAND [ARGUMENTS] [OPTIONS]\n"
    "       quoravel-cli help COMMAND\n"
    "       quoravel-cli --help | --version\n";

constexpr const char* kProgramDescription =
    "The Maya Calendar Round, Long Count and gear-train picture of a day,\n"
    "without a window.\n";

constexpr const char* kConventions =
    "Options go anywhere after the command, as --opt value or --opt=value;\n"
    "\"--\" ends the options. Dates are YYYY-MM-DD of years -9999 to 9999 in\n"
    "astronomical numbering (year 0 is 1 BCE, so 3114 BCE is -3113-08-11), in the\n"
    "proleptic Gregorian calendar or, with --calendar julian, the Julian one;\n"
    "render draws years 0001 to 9999 only. Day signs and months are read in\n"
    "the colonial spelling (Ahau, Cumku) or the modern one (Ajaw, Kumk'u), in\n"
    "any letter case, with or without apostrophes.\n";

constexpr const char* kExitStatus =
    "Exit status:\n"
    "  0  success\n"
    "  1  the command ran but failed: its output could not be written, a search\n"
    "     found fewer dates than asked for before the range ended, or no day\n"
    "     fits a match pattern\n"
    "  2  usage error: bad arguments, dates or names, or a match pattern that\n"
    "     can never fit\n";

constexpr OptionDescription kHelpOption = {"help", nullptr, "show this help"};

std::string OptionLabel(const OptionDescription& o) {
  std::string label =
      o.name == std::string_view("help") ? "-h, --help" : std::string("--") + o.name;
  if (o.valueName) label += std::string(" ") + o.valueName;
  return label;
}

// Rows of "  label   text", the texts lined up in one column; a text may
// hold line breaks.
std::string Columns(const std::vector<std::pair<std::string, std::string>>& rows) {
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

}  // namespace

std::string ProgramHelp(std::span<const CommandDescription* const> commands) {
  std::vector<std::pair<std::string, std::string>> rows;
  for (const CommandDescription* c : commands) rows.emplace_back(c->name, c->summary);
  return std::string(kProgramSynopsis) + "\n" + kProgramDescription + "\nCommands:\n" +
         Columns(rows) + "\n" + kConventions + "\n" + kExitStatus;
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
  for (const OptionDescription& o : command.options)
    rows.emplace_back(OptionLabel(o), o.description);
  rows.emplace_back(OptionLabel(kHelpOption), kHelpOption.description);
  text += "\nOptions:\n" + Columns(rows);
  text += std::string("\nExample:\n  quoravel-cli ") + command.example + "\n";
  text += std::string("\n") + kExitStatus;
  return text;
}

}  // namespace quoravel::cli
