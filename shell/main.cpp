// Program entry: the application titled "Quoravel" and its one main window.
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>

#include "calendar/calendar_round.h"
#include "picture/scene.h"
#include "shell/main_window.h"

namespace {

// Without a display Qt would abort with a long trace; say what to do instead.
bool HasDisplay() {
  if (std::getenv("QT_QPA_PLATFORM") != nullptr) return true;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (!HasDisplay()) {
    std::fputs(
        "quoravel: no display found; to get the picture anyway run "
        "'quoravel-cli render --png quoravel.png'\n",
        stderr);
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quoravel"));
  QApplication::setApplicationDisplayName(QStringLiteral("Quoravel"));
  QApplication::setDesktopFileName(QStringLiteral("quoravel"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));

  static quoravel::CalendarState calendar;  // the program's one calendar record
  quoravel::Scene scene;
  quoravel::TForm1 form(calendar, scene);
  form.show();
  return QApplication::exec();
}
