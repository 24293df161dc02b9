// Program entry: the application titled "Quoravel" and its one main window,
// on the day given as the argument or on today.
#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "calendar/calendar_round.h"
#include "file_output/ending_signals.h"
#include "picture/scene.h"
#include "quoravel_version.h"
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

void HoldStartupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    heldMessages << qFormatLogMessage(type, context, message);
    return;
  }
  std::fprintf(stderr, "quoravel: %s; %s\n", quoravel::DisplayProblem(quoravel::ProcessEnvironment).c_str(),
               kRenderTip);
  std::_Exit(1);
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
    std::fprintf(stderr, "quoravel: %s; %s\n", problem->c_str(), kRenderTip);
    return 1;
  }
  qInstallMessageHandler(HoldStartupMessages);
  QApplication app(qtArgc, qtArgv);
  qInstallMessageHandler(nullptr);
  for (const QString& message : heldMessages) std::fprintf(stderr, "%s\n", qPrintable(message));

  QApplication::setApplicationName(QStringLiteral("Quoravel"));
  QApplication::setApplicationDisplayName(QStringLiteral("Quoravel"));
  QApplication::setApplicationVersion(QStringLiteral(QUORAVEL_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("org.quoravel.Quoravel"));
  QApplication::setWindowIcon(quoravel::ProgramIcon());
  quoravel::InstallTranslation(app);

  static quoravel::CalendarState calendar;  // the program's one calendar record
  quoravel::Scene scene;
  quoravel::MainWindow form(calendar, scene);
  form.setStartDate(arguments.date);
  form.setSettingsFile(quoravel::UserSettingsFile());
  form.show();
  return QApplication::exec();
}
