// Program entry: the application titled "Quoravel" and its one main window,
// on the day given as the argument or on today.
#include <QApplication>
#include <QFont>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "calendar/calendar_round.h"
#include "file_output/ending_signals.h"
#include "messages/echoed_text.h"
#include "picture/fontconfig_start.h"
#include "picture/glyph_font.h"
#include "picture/scene.h"
#include "quoravel_version.h"
#include "shell/failure_messages.h"
#include "shell/main_window.h"
#include "shell/platform_check.h"
#include "shell/program_arguments.h"
#include "shell/program_help.h"
#include "shell/program_icon.h"
#include "shell/translation.h"
#include "shell/window_commands.h"
#include "shell/window_settings.h"

namespace {

void PrintHelp() {
  std::printf("Usage: %s\n", quoravel::kWindowUsage);
  std::fputs(quoravel::kWindowDescription, stdout);
  std::fputs("\nOptions:\n", stdout);
  for (const quoravel::ProgramOption& o : quoravel::kWindowOptions) {
    std::printf("  %s, %-11s%s\n", o.shortName, o.longName, o.description);
  }
  std::fputs("\nKeys:\n", stdout);
  for (const auto& [keys, help] : quoravel::WindowKeyList()) std::printf("  %-31s%s\n", keys.c_str(), help.c_str());
  std::fputs("\n", stdout);
  std::fputs(quoravel::kWindowNotes, stdout);
}

int Printed() { return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1; }

constexpr const char* kRenderTip = "to get the picture anyway run 'quoravel-cli render --png quoravel.png'";

// Qt's messages while the application starts are held back: a platform that
// passed the check and still cannot start ends in Qt's fatal message, which
// becomes the same one line and exit code 1 as a failed check.
QStringList heldMessages;

// One line on standard error, as every message of the program: at most 300
// bytes, nothing in it that breaks the line or steers a terminal.
void Say(const std::string& text) { std::fprintf(stderr, "%s\n", quoravel::MessageLine("quoravel: " + text).c_str()); }

void HoldStartupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    heldMessages << qFormatLogMessage(type, context, message);
    return;
  }
  Say(quoravel::DisplayProblem(quoravel::ProcessEnvironment) + "; " + kRenderTip);
  std::_Exit(1);
}

// Where no font draws the read-outs, the window's message about it is drawn
// in a font that draws it, if there is one; false when there is none.
bool FontForTheWindowsMessages() {
  if (quoravel::ReadOutFontAvailable()) return true;
  Say(quoravel::kNoReadOutFont);
  const std::optional<QString> family =
      quoravel::FamilyThatDraws(quoravel::FailureMessages::NoReadOutFont() + QStringLiteral("OK"));
  if (!family) return false;
  QApplication::setFont(QFont(*family));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // A closed pipe or a file size limit is a failed write the window reports;
  // any other signal that ends the program first removes the temporary
  // files it made.
  quoravel::TreatWriteSignalsAsErrors();
  quoravel::RemoveLeftoversWhenSignalsEnd();
  const quoravel::ProgramArguments arguments = quoravel::ReadProgramArguments(argc, argv);
  if (arguments.help) {
    PrintHelp();
    return Printed();
  }
  if (arguments.version) {
    std::fputs("quoravel " QUORAVEL_VERSION "\n", stdout);
    return Printed();
  }
  if (!arguments.error.empty()) {
    std::fprintf(stderr, "quoravel: %s\n", arguments.error.c_str());
    return 2;
  }

  // The arguments are the program's own: Qt is given none of them to take
  // as its options (-reverse, -platform, -style and the like).
  static int qtArgc = 1;
  static char* qtArgv[] = {argv[0], nullptr};
  if (const auto problem = quoravel::WhyNoWindowCanOpen()) {
    Say(*problem + "; " + kRenderTip);
    return 1;
  }
  std::string fontconfigSaid;
  quoravel::StartFontconfig([&](const std::string& line) { fontconfigSaid = line; });
  quoravel::SetGlyphFontRemarks(Say);
  qInstallMessageHandler(HoldStartupMessages);
  QApplication app(qtArgc, qtArgv);
  qInstallMessageHandler(nullptr);

  QApplication::setApplicationName(QStringLiteral("Quoravel"));
  QApplication::setApplicationDisplayName(QStringLiteral("Quoravel"));
  QApplication::setApplicationVersion(QStringLiteral(QUORAVEL_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("org.quoravel.Quoravel"));
  QApplication::setWindowIcon(quoravel::ProgramIcon());
  quoravel::InstallTranslation(app);
  // With no font to say it in, the one line on standard error is all.
  if (!FontForTheWindowsMessages()) return 1;
  if (!fontconfigSaid.empty()) std::fprintf(stderr, "%s\n", fontconfigSaid.c_str());
  for (const QString& message : heldMessages) std::fprintf(stderr, "%s\n", qPrintable(message));

  static quoravel::CalendarState calendar;  // the program's one calendar record
  quoravel::Scene scene;
  quoravel::MainWindow form(calendar, scene);
  form.setStartDate(arguments.date);
  form.setSettingsFile(quoravel::UserSettingsFile());
  form.show();
  return QApplication::exec();
}
