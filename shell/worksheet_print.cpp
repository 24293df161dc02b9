#include "shell/worksheet_print.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cerrno>
#include <memory>
#include <stdexcept>

#include "picture/picture_fit.h"
#include "picture/scene.h"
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

bool DrawWorksheet(QPrinter& printer, const CalendarState& state, const PictureStyle& style) {
  // A black and white worksheet is sent in greys, not in colours.
  if (style.print) printer.setColorMode(QPrinter::GrayScale);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // Kept exact: Qt would store the picture as JPEG, blurring its lines.
  painter.setRenderHint(QPainter::LosslessImageRendering);
  // The painter's pixels are the printer's, from the printable area's corner.
  const QRect page(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
  const double fit = std::min(double(page.width()) / kPictureSize.width(),
                              double(page.height()) / kPictureSize.height());
  const double ratio = fit * std::min(1.0, double(kWorksheetPixelsPerInch) / printer.resolution());
  // A scene of its own: the window's keeps its picture for the screen.
  Scene scene;
  scene.SetStyle(style);
  QImage picture = scene.Render(state, kPictureSize.width(), kPictureSize.height(), ratio);
  if (picture.isNull()) return false;
  if (printer.colorMode() == QPrinter::GrayScale) picture = picture.convertToFormat(QImage::Format_Grayscale8);
  const QSizeF size = QSizeF(kPictureSize) * fit;
  const QRectF target(QPointF(page.width() - size.width(), page.height() - size.height()) / 2.0, size);
  painter.drawImage(target, picture);
  return painter.end();
}

WorksheetPage WorksheetPageOf(const QPrinter& printer) {
  return {printer.pageLayout(), printer.resolution(), printer.colorMode() == QPrinter::GrayScale, printer.docName(),
          printer.creator()};
}

QByteArray WorksheetPdf(const WorksheetPage& page, const CalendarState& state, const PictureStyle& style) {
  // Qt's PDF printer, for its greys (QPdfWriter has none here), writing
  // into memory: a file of the process's own that no folder shows.
  const int fd = ::memfd_create("quoravel-worksheet", MFD_CLOEXEC);
  if (fd < 0) return {};
  const std::unique_ptr<const int, void (*)(const int*)> closed(&fd, [](const int* open) { ::close(*open); });
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/proc/self/fd/%1").arg(fd));
    printer.setPageLayout(page.layout);
    printer.setResolution(page.resolution);
    printer.setColorMode(page.grey ? QPrinter::GrayScale : QPrinter::Color);
    printer.setDocName(page.title);
    printer.setCreator(page.creator);
    if (!DrawWorksheet(printer, state, style)) return {};
  }
  QByteArray bytes;
  char buffer[1 << 16];
  for (off_t at = 0;;) {
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return {};
    if (n == 0) break;
    bytes.append(buffer, n);
    at += n;
  }
  return bytes;
}

std::optional<PictureStyle> AskWorksheetPrinter(QWidget* parent, QPrinter& printer, const PictureStyle& style) {
  auto* choices = new QWidget;
  choices->setWindowTitle(WorksheetText::tr("Arbeitsblatt"));
  auto* blackAndWhite = new QCheckBox(WorksheetText::tr("Schwarzweiß: schwarze Linien auf Weiß"), choices);
  auto* signNames = new QCheckBox(WorksheetText::tr("Namen der Tageszeichen am Ring"), choices);
  blackAndWhite->setChecked(style.print);
  signNames->setChecked(style.signNames);
  signNames->setEnabled(style.print);
  QObject::connect(blackAndWhite, &QCheckBox::toggled, signNames, &QCheckBox::setEnabled);
  auto* layout = new QVBoxLayout(choices);
  layout->addWidget(blackAndWhite);
  layout->addWidget(signNames);
  layout->addStretch();

  QPrintDialog dialog(&printer, parent);
  dialog.setOptionTabs({choices});
  if (auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly)) {
    QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog] { AcceptWithoutOpening(dialog); });
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  PictureStyle chosen = style;
  chosen.print = blackAndWhite->isChecked();
  chosen.signNames = chosen.print && signNames->isChecked();
  return chosen;
}

void SendWorksheet(QWidget* window, QPrinter& printer, const CalendarState& state, const PictureStyle& style,
                    std::function<void(const QString& message)> report) {
  const QString path = printer.outputFileName();
  if (printer.outputFormat() != QPrinter::PdfFormat || path.isEmpty()) {
    if (!DrawWorksheet(printer, state, style)) {
      throw std::runtime_error(WorksheetText::tr("Das Arbeitsblatt wurde nicht gedruckt.").toStdString());
    }
    return;
  }
  // The printer's settings as they are now, for the writing thread.
  const WorksheetPage page = WorksheetPageOf(printer);
  FileWriteTask task;
  task.path = path;
  task.note = WorksheetText::tr("Das Arbeitsblatt wird als „%1“ gespeichert …").arg(FailureMessages::Echoed(path));
  task.make = [page, state, style] {
    const QByteArray pdf = WorksheetPdf(page, state, style);
    if (pdf.isEmpty()) throw std::runtime_error(WorksheetText::tr("Das Arbeitsblatt wurde nicht gedruckt.").toStdString());
    return pdf;
  };
  task.rules.regularFilesOnly = true;
  task.wordFailure = [path](const FileWriteError& error) { return FailureMessages::PrintFailed(error, path); };
  task.report = std::move(report);
  StartFileWrite(window, std::move(task));
}

}  // namespace quoravel
