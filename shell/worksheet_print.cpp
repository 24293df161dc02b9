#include "shell/worksheet_print.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <stdexcept>

#include "shell/error_box.h"
#include "shell/failure_messages.h"
#include "shell/file_write_job.h"

namespace quoravel {
namespace {

struct WorksheetText {
  Q_DECLARE_TR_FUNCTIONS(WorksheetText)
};

// What the print dialog's file name field asks for, made absolute as Qt
// makes it; empty when the dialog prints to a printer.
QString ChosenPdfFile(const QPrintDialog& dialog) {
  const auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  if (field == nullptr || !field->isEnabled()) return {};
  QString path = field->text();
  if (QDir::isRelativePath(path)) path = QDir::homePath() + QDir::separator() + path;
  return path;
}

// Why the name cannot take a PDF file, judged without opening it; empty
// when it can, as far as a look can tell.
QString WhyNoPdfThere(const QString& path) {
  struct stat named {};
  if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &named) != 0) return {};
  const QString shown = FailureMessages::Echoed(path);
  if (S_ISDIR(named.st_mode)) return WorksheetText::tr("„%1“ ist ein Ordner; wählen Sie einen Dateinamen").arg(shown);
  if (S_ISFIFO(named.st_mode)) return WorksheetText::tr("„%1“ ist eine Pipe, keine Datei; wählen Sie eine Datei").arg(shown);
  if (S_ISSOCK(named.st_mode)) return WorksheetText::tr("„%1“ ist ein Socket, keine Datei; wählen Sie eine Datei").arg(shown);
  if (!S_ISREG(named.st_mode)) return WorksheetText::tr("„%1“ ist ein Gerät, keine Datei; wählen Sie eine Datei").arg(shown);
  return {};
}

// The dialog's OK for a PDF file, in place of Qt's own check, which opens
// the file and so waits forever on a pipe no program reads.
void AcceptWithoutOpening(QPrintDialog& dialog) {
  const QString path = ChosenPdfFile(dialog);
  if (path.isEmpty()) {
    // A printer: Qt's own checks, which open no file then.
    if (!QMetaObject::invokeMethod(&dialog, "_q_checkFields")) dialog.accept();
    return;
  }
  if (const QString refused = WhyNoPdfThere(path); !refused.isEmpty()) {
    QMessageBox::warning(&dialog, dialog.windowTitle(), ShownLine(refused));
    return;
  }
  struct stat named {};
  if (::stat(QFile::encodeName(path).constData(), &named) == 0 &&
      QMessageBox::question(&dialog, dialog.windowTitle(),
                            ShownLine(WorksheetText::tr("„%1“ gibt es schon. Ersetzen?").arg(FailureMessages::Echoed(path))),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
    return;
  }
  dialog.accept();
}

}  // namespace

bool AskWorksheetPrinter(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  if (auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly)) {
    QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog] { AcceptWithoutOpening(dialog); });
  }
  return dialog.exec() == QDialog::Accepted;
}

void SendWorksheet(QWidget* window, QPrinter& printer, std::vector<WorksheetDay> days, const WorksheetChoices& choices,
                   std::function<void(const QString& message)> report) {
  const QString path = printer.outputFileName();
  if (printer.outputFormat() != QPrinter::PdfFormat || path.isEmpty()) {
    // A black and white worksheet is sent in greys, not in colours.
    if (!choices.colour) printer.setColorMode(QPrinter::GrayScale);
    if (!DrawWorksheets(printer, days, choices)) {
      throw std::runtime_error(WorksheetText::tr("Das Arbeitsblatt wurde nicht gedruckt.").toStdString());
    }
    return;
  }
  // The printer's page as it is now, for the writing thread.
  const QPageLayout layout = printer.pageLayout();
  const QString title = printer.docName();
  FileWriteTask task;
  task.path = path;
  task.note = WorksheetText::tr("Das Arbeitsblatt wird als „%1“ gespeichert …").arg(FailureMessages::Echoed(path));
  task.make = [layout, days = std::move(days), choices, title] {
    const QByteArray pdf = WorksheetsPdf(layout, days, choices, title);
    if (pdf.isEmpty()) throw std::runtime_error(WorksheetText::tr("Das Arbeitsblatt wurde nicht gedruckt.").toStdString());
    return pdf;
  };
  task.rules.regularFilesOnly = true;
  task.wordFailure = [path](const FileWriteError& error) { return FailureMessages::PrintFailed(error, path); };
  task.report = std::move(report);
  StartFileWrite(window, std::move(task));
}

}  // namespace quoravel
