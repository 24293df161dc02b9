/*
 * Builds the two man(7) pages as strings from the same tables and texts the programs print for
 * help. Every table text passes through RoffText before it enters the page, so hyphens,
 * backslashes and leading dots or quotes print as written. Header and Example supply the title
 * line and the example blocks. CliManualPage walks the given commands in order, giving each one a
 * subsection. WindowManualPage reads the window program's option, control, key and exit tables.
 */
#include "packaging/manual_pages.h"

#include "cli/help_text.h"
#include "shell/program_help.h"
#include "shell/window_commands.h"

namespace quoravel::packaging {
namespace {

// Newlines become spaces, and trailing spaces and periods are dropped: "Shows dates.\n" gives
// "Shows dates". It is used for the NAME line.
std::string OneLine(const std::string& text) {
  std::string line;
  for (const char c : text) line += c == '\n' ? ' ' : c;
  while (!line.empty() && (line.back() == ' ' || line.back() == '.')) line.pop_back();
  return line;
}

// The .TH title line takes the name, section 1, the date, the quoted "quoravel VERSION" and "User
// Commands".
std::string Header(const char* name, const std::string& version, const std::string& date) {
  return ".TH " + RoffText(name) + " 1 " + RoffText(date) + " \"quoravel " + RoffText(version) +
         "\" \"User Commands\"\n";
}

// An indented (.RS/.RE) example block (.EX/.EE), with the command escaped like any other text.
std::string Example(const std::string& commandLine) {
  return ".PP\n.RS\n.EX\n" + RoffText(commandLine) + "\n.EE\n.RE\n";
}

}  // namespace

// Only the first character of the text, and the first after each newline, can start a request. A
// "\&" put before a leading "." or "'" stops roff from reading that line as one; for example,
// ".x-y" gives "\&.x\-y".
std::string RoffText(const std::string& text) {
  std::string out;
  bool lineStart = true;
  for (const char c : text) {
    if (lineStart && (c == '.' || c == '\'')) out += "\\&";
    if (c == '\\') {
      // "\e" prints a literal backslash.
      out += "\\e";
    } else if (c == '-') {
      // "\-" prints a hyphen-minus that can be copied into a shell.
      out += "\\-";
    } else {
      out += c;
    }
    // Set after the character, so only the character that follows a newline is treated as a line
    // start.
    lineStart = c == '\n';
  }
  return out;
}

std::string CliManualPage(std::span<const cli::CommandDescription* const> commands,
                          const std::string& version, const std::string& date) {
  using namespace cli;
  std::string page = Header("QUORAVEL-CLI", version, date);
  // The literal "\\-" reaches roff as "\-", an escaped hyphen.
  page += ".SH NAME\nquoravel\\-cli \\- " + RoffText(OneLine(kProgramDescription)) + "\n";
  page += ".SH SYNOPSIS\n";
  // Each usage is a bold program name followed by the usage text, then a line break.
  for (const char* usage : kProgramUsages) page += ".B quoravel\\-cli\n" + RoffText(usage) + "\n.br\n";
  page += ".SH DESCRIPTION\n" + RoffText(kProgramDescription) + ".PP\n" + RoffText(kConventions);
  page += ".SH COMMANDS\n";
  for (const CommandDescription* c : commands) {
    page += ".SS \"" + RoffText(c->synopsis) + "\"\n" + RoffText(c->description);
    for (const ArgumentDescription& a : c->arguments) {
      // A tagged paragraph, with the argument name in italics as its tag.
      page += ".TP\n.I " + RoffText(a.name) + "\n" + RoffText(a.description) + "\n";
    }
    for (const OptionDescription& o : c->options) {
      // The option in bold, its value's name in italics.
      page += o.valueName ? ".TP\n.BI \\-\\-" + RoffText(o.name) + " \" " + RoffText(o.valueName) + "\"\n"
                          : ".TP\n.B \\-\\-" + RoffText(o.name) + "\n";
      page += RoffText(o.description) + "\n";
    }
    // .BR alternates bold and roman, so the ", " between the two spellings prints in roman.
    page += ".TP\n.BR \\-q \", \" \\-\\-quiet\n" + RoffText(kQuietOption.description) + "\n";
    page += ".TP\n.BR \\-h \", \" \\-\\-help\n" + RoffText(kHelpOption.description) + "\n";
    // The command's example is given with the program name in front.
    page += ".PP\nExample:\n" + Example(std::string("quoravel-cli ") + c->example);
  }
  page += ".SH EXIT STATUS\n";
  for (const ExitStatus& e : kExitStatuses) {
    page += ".TP\n.B " + std::to_string(e.status) + "\n" + RoffText(e.meaning) + "\n";
  }
  page += ".SH SEE ALSO\n.BR quoravel (1)\n";
  return page;
}

std::string WindowManualPage(const std::string& version, const std::string& date) {
  std::string page = Header("QUORAVEL", version, date);
  page += ".SH NAME\nquoravel \\- " + RoffText(kWindowSummary) + "\n";
  // The date argument is set in italics with \fI and back to roman with \fR.
  page += ".SH SYNOPSIS\n.B quoravel\n[\\fIYYYY\\-MM\\-DD\\fR] [\\fIoptions\\fR]\n";
  page += ".SH DESCRIPTION\n" + RoffText(kWindowDescription);
  page += ".SH OPTIONS\n";
  for (const ProgramOption& o : kWindowOptions) {
    page += ".TP\n.BR " + RoffText(o.shortName) + " \", \" " + RoffText(o.longName) + "\n" +
            RoffText(o.description) + "\n";
  }
  page += ".PP\n" + RoffText(kWindowNotes);
  page += ".SH THE WINDOW\n";
  // Each control is a pair: element 0 is the tag and element 1 is its text.
  for (const auto& control : kWindowControls) {
    page += ".TP\n" + RoffText(control[0]) + "\n" + RoffText(control[1]) + "\n";
  }
  page += ".SH KEYS\n";
  for (const auto& [keys, help] : WindowKeyList()) {
    page += ".TP\n.B " + RoffText(keys) + "\n" + RoffText(help) + "\n";
  }
  page += ".SH EXIT STATUS\n";
  for (const ProgramExitStatus& e : kWindowExitStatuses) {
    page += ".TP\n.B " + std::to_string(e.status) + "\n" + RoffText(e.meaning) + "\n";
  }
  page += ".SH EXAMPLES\nStart on today's date:\n" + Example("quoravel");
  page += "Start on 21 December 2012, in Spanish:\n" + Example("LANGUAGE=es quoravel 2012-12-21");
  page += "Show the version:\n" + Example("quoravel --version");
  page += ".SH SEE ALSO\n.BR quoravel\\-cli (1)\n";
  return page;
}

}  // namespace quoravel::packaging
