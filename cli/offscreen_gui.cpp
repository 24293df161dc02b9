#include "cli/offscreen_gui.h"

#include <QDir>
#include <QFile>
#include <unistd.h>

namespace quoravel::cli {

std::unique_ptr<QGuiApplication> StartOffscreenGui() {
  // Always off screen: an inherited platform (xcb without a display, or a
  // name Qt does not know) would otherwise abort the start-up.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt falls back to a private folder of its own when the session has no
  // runtime folder, but warns about it; name that folder ourselves.
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    const QString runtime = QDir::tempPath() + QStringLiteral("/runtime-") + QString::number(getuid());
    if (QDir().mkpath(runtime) &&
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
      qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }
  }
  static int argc = 1;
  static char name[] = "quoravel-cli";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace quoravel::cli
