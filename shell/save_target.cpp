#include "shell/save_target.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include "picture/png_encoding.h"
#include "shell/error_box.h"
#include "shell/failure_messages.h"
#include "shell/file_write_job.h"

namespace quoravel {
namespace {

struct SaveDialogText {
  Q_DECLARE_TR_FUNCTIONS(SaveDialogText)
};

// Whether anything has that name, a dangling link included.
bool NameTaken(const QString& path) {
  struct stat named {};
  return ::lstat(QFile::encodeName(path).constData(), &named) == 0;
}

}  // namespace

QString SaveTargetFor(const QString& chosen) {
  if (chosen.isEmpty() || NameTaken(chosen) || !QFileInfo(chosen).suffix().isEmpty()) return chosen;
  return chosen + QStringLiteral(".png");
}

QString AskSaveTarget(QWidget* parent, const QString& suggested) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  QFileDialog dialog(parent, SaveDialogText::tr("Bild speichern"), QDir(folder).filePath(suggested),
                     SaveDialogText::tr("PNG-Bilder (*.png)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // No default suffix: the dialog would add it to any name, /dev/full too.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString chosen = dialog.selectedFiles().constFirst();
  const QString target = SaveTargetFor(chosen);
  if (target != chosen && NameTaken(target) &&
      QMessageBox::question(parent, SaveDialogText::tr("Bild speichern"),
                            ShownLine(SaveDialogText::tr("„%1“ gibt es schon. Ersetzen?")
                                          .arg(FailureMessages::Echoed(QFileInfo(target).fileName())))) !=
          QMessageBox::Yes) {
    return {};
  }
  return target;
}

void SavePictureAs(QWidget* window, const QImage& picture, const QString& path,
                   std::function<void(const QString& message)> report) {
  FileWriteTask task;
  task.path = path;
  task.note = SaveDialogText::tr("Das Bild wird als „%1“ gespeichert …").arg(FailureMessages::Echoed(path));
  task.make = [picture] { return EncodePng(picture); };
  task.wordFailure = [path](const FileWriteError& error) { return FailureMessages::SaveFailed(error, path); };
  task.report = std::move(report);
  StartFileWrite(window, std::move(task));
}

}  // namespace quoravel
