// quoravel-cli: the Calendar Round arithmetic and picture without a window.
#include <unistd.h>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <cstdio>
#include <exception>
#include <string>

#include "cli/command_line.h"
#include "cli/command_list.h"
#include "cli/commands.h"
#include "cli/help_text.h"
#include "cli/notes.h"
#include "cli/output.h"
#include "file_output/ending_signals.h"
#include "messages/echoed_text.h"
#include "messages/typed_text.h"
#include "quoravel_version.h"

namespace quoravel::cli {
namespace {

const CommandDescription* FindCommand(const std::string& name) {
  for (const CommandDescription* c : Commands()) {
    if (name == c->name) return c;
  }
  return nullptr;
}

const CommandDescription& CommandNamed(const std::string& name) {
  const CommandDescription* command = FindCommand(name);
  if (!command) throw UsageError("unknown command " + Quoted(name) + " (see quoravel-cli --help)");
  return *command;
}

// Options before the command belong to the program; everything from the
// command name on belongs to the command.
int Run(const QStringList& args, Output& out, std::string& commandName) {
  QCommandLineParser parser;
  parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringLiteral("version"));
  parser.addOption(help);
  parser.addOption(version);
  if (!parser.parse(QStringList{QStringLiteral("quoravel-cli")} + args)) {
    const QStringList unknown = parser.unknownOptionNames();
    const std::string typed = unknown.isEmpty() ? ""
                                                : (unknown.first().size() == 1 ? "-" : "--") +
                                                      ArgumentBytes(unknown.first());
    throw UsageError("unknown option " + Quoted(typed) + " (see quoravel-cli --help)");
  }
  if (parser.isSet(help)) {
    out.Put(ProgramHelp(Commands()));
    return 0;
  }
  if (parser.isSet(version)) {
    out.Put("quoravel-cli " QUORAVEL_VERSION "\n");
    return 0;
  }
  const QStringList words = parser.positionalArguments();
  if (words.isEmpty()) throw UsageError("no command given (see quoravel-cli --help)");
  commandName = ArgumentBytes(words.first());

  if (commandName == "help") {
    if (words.size() == 1) {
      out.Put(ProgramHelp(Commands()));
    } else if (words.size() == 2) {
      out.Put(CommandHelp(CommandNamed(ArgumentBytes(words[1]))));
    } else {
      throw UsageError("unexpected argument " + Quoted(ArgumentBytes(words[2])) +
                       "; usage: quoravel-cli help COMMAND");
    }
    return 0;
  }
  const CommandDescription& command = CommandNamed(commandName);
  SetNoteCommand(commandName);
  const auto line = ParseCommandLine(command, words.mid(1));
  if (!line) {
    out.Put(CommandHelp(command));
    return 0;
  }
  return command.run(*line, out);
}

void Report(const std::string& commandName, const char* message) {
  const std::string prefix = commandName.empty() || !FindCommand(commandName)
                                 ? "quoravel-cli: "
                                 : "quoravel-cli " + commandName + ": ";
  std::fprintf(stderr, "%s\n", MessageLine(prefix + message).c_str());
}

void ReportWriteError(const std::string& commandName, const WriteError& error) {
  Report(commandName, ("write error: " + std::string(error.what())).c_str());
}

}  // namespace
}  // namespace quoravel::cli

int main(int argc, char** argv) {
  using namespace quoravel::cli;
  // A closed pipe or a file size limit is a failed write, reported in one
  // line with exit status 1, not a silent death by signal; any other signal
  // that ends the program first removes the temporary files it made.
  quoravel::TreatWriteSignalsAsErrors();
  quoravel::RemoveLeftoversWhenSignalsEnd();
  Output out(STDOUT_FILENO);
  std::string commandName;
  try {
    const int status = Run(ParserArguments(argc, argv), out, commandName);
    out.Flush();
    return status;
  } catch (const UsageError& e) {
    Report(commandName, e.what());
    return 2;
  } catch (const WriteError& e) {
    ReportWriteError(commandName, e);
    return 1;
  } catch (const std::exception& e) {
    // What the command printed before it failed still goes out first.
    try {
      out.Flush();
    } catch (const WriteError& w) {
      ReportWriteError(commandName, w);
      return 1;
    }
    Report(commandName, e.what());
    return 1;
  }
}
