#pragma once
// Reading the command line with QCommandLineParser: options as --opt value
// or --opt=value anywhere after the command, "--" ends them.
#include <QStringList>
#include <optional>

#include "cli/commands.h"

namespace quoravel::cli {

// The process arguments after the program name, ready for the parser.
// Arguments travel through it as Latin-1, one character per byte, so they
// come back as exactly the bytes given whatever they are (a file name need
// not be UTF-8).
QStringList ParserArguments(int argc, char** argv);

// Parses the arguments after the command name. Returns nullopt when -h or
// --help was given; throws UsageError for an unknown option, a missing
// value or a wrong number of arguments.
std::optional<CommandLine> ParseCommandLine(const CommandDescription& command,
                                            const QStringList& args);

// Back to the bytes that were given.
std::string ArgumentBytes(const QString& parsed);

}  // namespace quoravel::cli
