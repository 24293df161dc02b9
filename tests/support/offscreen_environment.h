#pragma once
// Qt test programs draw on the offscreen platform and, where the session has
// no runtime folder, use a private one of their own, so they run without a
// screen and without Qt's warnings about either.
#include <QDir>
#include <QFile>
#include <QtGlobal>

namespace quoravel::testing {

inline void UseOffscreenEnvironment() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    const QString runtime = QDir::tempPath() + QStringLiteral("/quoravel-test-runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
  }
}

}  // namespace quoravel::testing
