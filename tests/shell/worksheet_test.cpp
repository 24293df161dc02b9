// The worksheet on paper or in a PDF file, and the window's bar-and-dot
// numerals.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>

#include "picture/picture_fit.h"
#include "picture/read_outs.h"
#include "shell/worksheet_print.h"
#include "tests/shell/window_fixture.h"

namespace quoravel {
namespace {

using Worksheet = WindowTest;

CalendarState DayOf(int y, int m, int d) {
  CalendarState s;
  SetCalendarDate(s, y, m, d);
  return s;
}

// The whole PDF file `style` gives for 2012-12-21 on a landscape page.
QByteArray WorksheetPdf(const QString& path, const PictureStyle& style) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setPageOrientation(QPageLayout::Landscape);
  EXPECT_TRUE(DrawWorksheet(printer, DayOf(2012, 12, 21), style));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

// One page holding the picture as one exact image, in greys for the black
// and white worksheet, drawn finely enough for paper but not at the
// printer's full 1200 dots per inch.
TEST(WorksheetPdf, OnePageWithThePictureAtPaperResolution) {
  QTemporaryDir folder;
  const QByteArray print = WorksheetPdf(folder.filePath("print.pdf"), {.print = true, .signNames = true});
  ASSERT_TRUE(print.startsWith("%PDF-"));
  EXPECT_EQ(print.count("/Type /Page\n") + print.count("/Type /Page\r") + print.count("/Type /Page "), 1);
  EXPECT_EQ(print.count("/Subtype /Image"), 1);
  EXPECT_TRUE(print.contains("/ColorSpace /DeviceGray"));
  EXPECT_FALSE(print.contains("/DCTDecode")) << "stored as JPEG, its lines blurred";
  const qsizetype width = print.indexOf("/Width ");
  ASSERT_GE(width, 0);
  const int pixels = print.mid(width + 7, 8).split('\n').first().split(' ').first().toInt();
  // About ten inches across at 300 pixels per inch.
  EXPECT_GT(pixels, 2400);
  EXPECT_LT(pixels, 3600);

  const QByteArray colour = WorksheetPdf(folder.filePath("colour.pdf"), {});
  EXPECT_FALSE(colour.contains("/ColorSpace /DeviceGray"));
  EXPECT_EQ(colour.count("/Subtype /Image"), 1);
  EXPECT_FALSE(colour.contains("/DCTDecode"));
}

TEST(WorksheetPdf, AFileThatCannotBeWrittenIsReported) {
  QTemporaryDir folder;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(folder.filePath("missing/worksheet.pdf"));
  EXPECT_FALSE(DrawWorksheet(printer, DayOf(2012, 12, 21), {.print = true}));
}

// Off at the start; on, the screen changes only in the glyph line's cells,
// and off again it shows the day signs as before.
TEST_F(Worksheet, BarDotNumeralsChangeOnlyTheGlyphLineOnScreen) {
  EXPECT_FALSE(form->action(Command::BarDotNumerals)->isChecked());
  EXPECT_FALSE(form->action(Command::BarDotNumerals)->isChecked());
  Accept(21, 12, 2012);
  const QImage before = OnScreen().convertToFormat(QImage::Format_RGB32);

  form->action(Command::BarDotNumerals)->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(form->action(Command::BarDotNumerals)->isChecked());
  const QImage numerals = OnScreen().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(numerals.size(), before.size());
  QRect changed;
  for (int y = 0; y < before.height(); ++y)
    for (int x = 0; x < before.width(); ++x)
      if (before.pixel(x, y) != numerals.pixel(x, y)) changed |= QRect(x, y, 1, 1);
  ASSERT_FALSE(changed.isEmpty());
  const qreal ratio = View()->devicePixelRatioF();
  const PictureFit fit = FitPicture(kPictureSize, View()->size(), ratio);
  const QRectF line = GlyphLineBoxOf(kPictureSize.width(), kPictureSize.height());
  const QRectF device(QPointF(fit.placed.topLeft()) + line.topLeft() * fit.scale, line.size() * fit.scale);
  EXPECT_TRUE(device.toAlignedRect().adjusted(-1, -1, 1, 1).contains(changed))
      << changed.x() << "," << changed.y() << " " << changed.width() << "x" << changed.height();

  // The pointer names the numeral as what it is.
  EXPECT_EQ(View()->HintAt(QPointF(57, 580)), "Baktun 13, geschrieben in Balken und Punkten");

  form->action(Command::BarDotNumerals)->trigger();
  QApplication::processEvents();
  EXPECT_FALSE(form->action(Command::BarDotNumerals)->isChecked());
  EXPECT_TRUE(OnScreen().convertToFormat(QImage::Format_RGB32) == before);
  EXPECT_EQ(View()->HintAt(QPointF(57, 580)), "Baktun 13, gezeichnet als das Tageszeichen Lamat");
}

TEST_F(Worksheet, PrintIsOnTheSystemsPrintKey) {
  EXPECT_TRUE(form->action(Command::PrintWorksheet)->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_P)));
  EXPECT_TRUE(View()->actions().contains(form->action(Command::PrintWorksheet)));
  EXPECT_TRUE(View()->actions().contains(form->action(Command::BarDotNumerals)));
}

}  // namespace
}  // namespace quoravel
