#include "shell/save_target.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace quoravel {
namespace {

struct SaveDialogText {
  Q_DECLARE_TR_FUNCTIONS(SaveDialogText)
};

}  // namespace

QString AskSaveTarget(QWidget* parent, const QString& suggested) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  QFileDialog dialog(parent, SaveDialogText::tr("Bild speichern"), QDir(folder).filePath(suggested),
                     SaveDialogText::tr("PNG-Bilder (*.png)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("png"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace quoravel
