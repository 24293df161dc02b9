#include "shell/worksheet_print.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>
#include <algorithm>

#include "picture/picture_fit.h"
#include "picture/scene.h"

namespace quoravel {
namespace {

struct WorksheetText {
  Q_DECLARE_TR_FUNCTIONS(WorksheetText)
};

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
  if (style.print) picture = picture.convertToFormat(QImage::Format_Grayscale8);
  const QSizeF size = QSizeF(kPictureSize) * fit;
  const QRectF target(QPointF(page.width() - size.width(), page.height() - size.height()) / 2.0, size);
  painter.drawImage(target, picture);
  return painter.end();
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
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  PictureStyle chosen = style;
  chosen.print = blackAndWhite->isChecked();
  chosen.signNames = chosen.print && signNames->isChecked();
  return chosen;
}

}  // namespace quoravel
