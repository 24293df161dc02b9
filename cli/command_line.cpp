/*
 * Turns the process arguments into a CommandLine for one command with QCommandLineParser.
 * ParserArguments marks each argument that starts with a minus and a digit. ParseCommandLine
 * builds a parser from the command's option table plus -h and -q, parses, and copies the
 * positional arguments, the last value of each option and the given switches out through
 * ArgumentBytes, which drops the mark. A failed parse or a wrong argument count becomes a
 * UsageError with a one-line message, and help gives an empty result.
 */
#include "cli/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <algorithm>
#include <cctype>

#include "cli/notes.h"
#include "messages/typed_text.h"

namespace quoravel::cli {

namespace {

// QCommandLineParser would read "-3113-08-11" or "-5" as the short options
// -3, -1, ...; no option here is a digit, so such an argument is a negative
// year or number. It passes the parser behind a leading NUL, which no
// command-line argument can contain, and ArgumentBytes() takes it off.
constexpr QChar kNegativeMark = QChar(0);

QString ForParser(const char* arg) {
  QString text = QString::fromLatin1(arg);
  // Only a minus followed by a digit is marked, so "-" alone and "--era" stay as they are, while
  // "-5" becomes NUL "-5", which the parser takes as positional.
  if (text.size() >= 2 && text[0] == QLatin1Char('-') && text[1].isDigit()) {
    text.prepend(kNegativeMark);
  }
  return text;
}

std::string UnknownOptionMessage(const QCommandLineParser& parser,
                                 const CommandDescription& command) {
  // This is reached only when the unknown names are not empty, and only the first is reported; a
  // one-character name was typed as a short option (-x), any longer one as --name.
  const QString name = parser.unknownOptionNames().first();
  const std::string typed = (name.size() == 1 ? "-" : "--") + ArgumentBytes(name);
  return "unknown option " + Quoted(typed) + " (see quoravel-cli help " + command.name + ")";
}

// QCommandLineParser's own sentences ("Missing value after '--png'.") as
// the rest of a one-line message.
std::string ParserMessage(const QCommandLineParser& parser) {
  // The full stop goes and the first letter is lowered, so "Missing value after '--png'." reads on
  // after a prefix as "missing value after '--png'".
  std::string text = ArgumentBytes(parser.errorText());
  if (!text.empty() && text.back() == '.') text.pop_back();
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

}  // namespace

// An option counts as given when it has a stored value or is among the switches; a name the
// command does not declare is simply not found.
bool CommandLine::Has(std::string_view option) const {
  return values.contains(option) ||
         std::find(switches.begin(), switches.end(), option) != switches.end();
}

std::optional<std::string> CommandLine::Value(std::string_view option) const {
  const auto it = values.find(option);
  if (it == values.end()) return std::nullopt;
  return it->second;
}

// Empty when there are no arguments; {"next", "full", "moon"} gives "next full moon".
std::string CommandLine::Text() const {
  std::string text;
  for (const std::string& word : arguments) {
    if (!text.empty()) text += ' ';
    text += word;
  }
  return text;
}

QStringList ParserArguments(int argc, char** argv) {
  QStringList args;
  // Starts at 1 to skip the program name; ParseCommandLine puts a fixed one back in front before
  // parsing.
  for (int i = 1; i < argc; ++i) args << ForParser(argv[i]);
  return args;
}

std::string ArgumentBytes(const QString& parsed) {
  // Only the one leading NUL that ForParser adds is removed; because fromLatin1 made one character
  // of each byte, toLatin1 gives each byte back.
  const QString text = parsed.startsWith(kNegativeMark) ? parsed.mid(1) : parsed;
  const QByteArray bytes = text.toLatin1();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::optional<CommandLine> ParseCommandLine(const CommandDescription& command,
                                            const QStringList& args) {
  QCommandLineParser parser;
  // Names and value names are read as Latin-1 and descriptions as UTF-8; an option with a value
  // name takes a value, one without is a switch.
  for (const OptionDescription& o : command.options) {
    const QString name = QString::fromLatin1(o.name);
    const QString description = QString::fromUtf8(o.description);
    parser.addOption(o.valueName
                         ? QCommandLineOption(name, description, QString::fromLatin1(o.valueName))
                         : QCommandLineOption(name, description));
  }
  // -h/--help and -q/--quiet are accepted by every command without being in its table, and neither
  // goes into the CommandLine.
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  parser.addOption(help);
  const QCommandLineOption quiet(QStringList{QStringLiteral("q"), QStringLiteral("quiet")});
  parser.addOption(quiet);

  const bool parsed = parser.parse(QStringList{QStringLiteral("quoravel-cli")} + args);
  // Help is checked before the result of the parse, so a parse that failed but still saw -h
  // returns nullopt instead of throwing.
  if (parser.isSet(help)) return std::nullopt;
  if (!parsed) {
    // Unknown options get a message of their own pointing to the command's help; any other
    // failure, such as a missing value, uses the parser's text.
    throw UsageError(parser.unknownOptionNames().isEmpty() ? ParserMessage(parser)
                                                           : UnknownOptionMessage(parser, command));
  }

  // Notes are silenced only once parsing succeeded.
  if (parser.isSet(quiet)) SilenceNotes();
  CommandLine line;
  for (const QString& a : parser.positionalArguments()) line.arguments.push_back(ArgumentBytes(a));
  for (const OptionDescription& o : command.options) {
    const QString name = QString::fromLatin1(o.name);
    if (!parser.isSet(name)) continue;
    if (o.valueName) {
      // An option given more than once keeps its last value: "--era 1 --era 2" stores "2".
      line.values[o.name] = ArgumentBytes(parser.values(name).last());
    } else {
      line.switches.emplace_back(o.name);
    }
  }

  // Counts are checked with options taken out; with maxArguments 1 and arguments {"a", "b"} the
  // message quotes "b", and kAnyNumber as the maximum never fails the first check.
  const std::size_t count = line.arguments.size();
  if (count > command.maxArguments) {
    throw UsageError("unexpected argument " + Quoted(line.arguments[command.maxArguments]) +
                     "; usage: quoravel-cli " + command.synopsis);
  }
  if (count < command.minArguments) {
    throw UsageError(std::string("missing argument; usage: quoravel-cli ") + command.synopsis);
  }
  return line;
}

}  // namespace quoravel::cli
