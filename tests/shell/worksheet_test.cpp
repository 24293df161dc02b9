// The worksheet: its page, its PDF file, its dialog, and the window's
// bar-and-dot numerals.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPageSize>
#include <QProcess>
#include <QTimer>
#include <memory>

#include "picture/picture_fit.h"
#include "picture/read_outs.h"
#include "shell/window_settings.h"
#include "shell/worksheet_dialog.h"
#include "shell/worksheet_page.h"
#include "tests/shell/window_fixture.h"

namespace quoravel {
namespace {

using Worksheet = WindowTest;

QPageLayout A4(QPageLayout::Orientation orientation = QPageLayout::Portrait) {
  return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

// On every page size and count of days a page, the sheets' parts stand
// inside the page, in reading order, none over another, and the picture
// keeps its shape.
TEST(WorksheetPage, PartsStandInsideThePageInOrderAndApart) {
  const QSizeF pages[] = {{2244, 3272}, {3272, 2244}, {2250, 3000}, {3000, 2250}};
  for (const QSizeF page : pages) {
    for (const int perPage : {1, 2, 4}) {
      SCOPED_TRACE(std::to_string(page.width()) + "x" + std::to_string(page.height()) + " " + std::to_string(perPage));
      const WorksheetPagePlaces places = WorksheetPagePlacesOf(page, perPage);
      ASSERT_EQ(places.sheets.size(), static_cast<std::size_t>(perPage));
      const QRectF whole(QPointF(0, 0), page);
      std::vector<QRectF> parts{places.title};
      for (const SheetPlaces& sheet : places.sheets) {
        EXPECT_NEAR(sheet.picture.height() / sheet.picture.width(), 651.0 / 984.0, 1e-9);
        // Far wider than the letters are high.
        EXPECT_GT(sheet.picture.width(), 40 * places.textHeight);
        EXPECT_LE(sheet.nameLine.bottom(), sheet.picture.top());
        EXPECT_LE(sheet.picture.bottom(), sheet.tasks[0].top());
        for (int k = 1; k < kWorksheetTasks; ++k) EXPECT_LE(sheet.tasks[k - 1].bottom(), sheet.tasks[k].top());
        parts.push_back(sheet.nameLine);
        parts.push_back(sheet.picture);
        parts.insert(parts.end(), sheet.tasks.begin(), sheet.tasks.end());
      }
      for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(whole.adjusted(-0.01, -0.01, 0.01, 0.01).contains(parts[i])) << i;
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
          const QRectF both = parts[i].intersected(parts[j]);
          EXPECT_FALSE(both.width() > 0.01 && both.height() > 0.01) << i << " and " << j;
        }
      }
    }
  }
}

TEST(WorksheetPage, PagesForDaysAndChoices) {
  struct Case {
    int days;
    WorksheetChoices choices;
    int pages;
  } const cases[] = {
      {3, {}, 6},
      {3, {.answers = false}, 3},
      {3, {.reference = true}, 3},
      {5, {.perPage = 4}, 4},
      {4, {.perPage = 2}, 4},
      {1, {.reference = true, .perPage = 4}, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(WorksheetPageCount(c.days, c.choices), c.pages) << c.days;
}

// Each page holds its picture as one exact image, drawn finely enough for
// paper.
TEST(WorksheetPdf, OneExactPicturePerSheet) {
  const std::vector<WorksheetDay> days{{{2012, 12, 21}, {}}};
  const QByteArray print = WorksheetsPdf(A4(), days, {});
  ASSERT_TRUE(print.startsWith("%PDF-"));
  EXPECT_EQ(print.count("/Subtype /Image"), 2);  // the pupils' page and the answer page
  EXPECT_FALSE(print.contains("/DCTDecode")) << "stored as JPEG, its lines blurred";
  const qsizetype width = print.indexOf("/Width ");
  ASSERT_GE(width, 0);
  const int pixels = print.mid(width + 7, 8).split('\n').first().split(' ').first().toInt();
  // About 7.5 inches across at 300 pixels per inch.
  EXPECT_GT(pixels, 2000);
  EXPECT_LT(pixels, 2600);

  const QByteArray colour = WorksheetsPdf(A4(), days, {.colour = true});
  EXPECT_EQ(colour.count("/Subtype /Image"), 2);
  EXPECT_FALSE(colour.contains("/DCTDecode"));
}

// The text of each page of a PDF file, as a reader of the file gets it.
QStringList PagesText(const QString& file) {
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {file});
  info.waitForFinished();
  const QString summary = QString::fromUtf8(info.readAllStandardOutput());
  const int pages = summary.section(QStringLiteral("Pages:"), 1).trimmed().section(QLatin1Char('\n'), 0, 0).toInt();
  QStringList texts;
  for (int p = 1; p <= pages; ++p) {
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-f"), QString::number(p),
                                            QStringLiteral("-l"), QString::number(p), file, QStringLiteral("-")});
    text.waitForFinished();
    texts << QString::fromUtf8(text.readAllStandardOutput());
  }
  return texts;
}

// The dialog's days and choices print the pages the command line prints
// for the same days: as many, with the same text.
TEST(WorksheetDialogTest, PrintsWhatTheCommandLinePrints) {
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German));
  const std::unique_ptr<const QLocale, void (*)(const QLocale*)> restore(
      &before, [](const QLocale* locale) { QLocale::setDefault(*locale); });
  WorksheetSettings remembered;
  remembered.days = QStringLiteral("2012-12-21, Lena\n0683-08-29\n9.9.2.4.8 5 Lamat 1 Mol, Tom\n");
  remembered.perPage = 2;
  WorksheetDialog dialog(remembered, QStringLiteral("2000-01-01"));
  dialog.accept();
  ASSERT_EQ(dialog.result(), QDialog::Accepted) << dialog.refusalLine->text().toStdString();
  ASSERT_EQ(dialog.Days().size(), 3u);
  EXPECT_EQ(dialog.Days()[2].pupil, QStringLiteral("Tom"));

  QTemporaryDir folder;
  QFile window(folder.filePath(QStringLiteral("window.pdf")));
  ASSERT_TRUE(window.open(QIODevice::WriteOnly));
  window.write(WorksheetsPdf(A4(), dialog.Days(), WorksheetChoicesOf(dialog.Settings())));
  window.close();
  QProcess cli;
  cli.setProcessChannelMode(QProcess::ForwardedChannels);
  cli.start(QStringLiteral(QUORAVEL_TEST_CLI),
            {QStringLiteral("worksheet"), QStringLiteral("--dates-from"), QStringLiteral("-"),
             QStringLiteral("--per-page"), QStringLiteral("2"), QStringLiteral("--language"), QStringLiteral("de"),
             QStringLiteral("--pdf"), folder.filePath(QStringLiteral("cli.pdf"))});
  cli.write(remembered.days.toUtf8());
  cli.closeWriteChannel();
  ASSERT_TRUE(cli.waitForFinished(60000));
  ASSERT_EQ(cli.exitCode(), 0);

  const QStringList fromWindow = PagesText(window.fileName());
  ASSERT_EQ(fromWindow.size(), 4);  // two pupils' pages, two answer pages
  EXPECT_EQ(fromWindow, PagesText(folder.filePath(QStringLiteral("cli.pdf"))));
  EXPECT_TRUE(fromWindow[0].contains(QStringLiteral("Lena")));
  EXPECT_FALSE(fromWindow[0].contains(QStringLiteral("4 Ahau")));
  EXPECT_TRUE(fromWindow[2].contains(QStringLiteral("4 Ahau")));
}

// A line that is no day keeps the dialog open and names the line; what
// the dialog shows is kept in the settings file and comes back from it.
TEST(WorksheetDialogTest, RefusesALineAndRemembersItsChoicesAcrossARestart) {
  WorksheetDialog first(WorksheetSettings{}, QStringLiteral("2012-12-21"));
  EXPECT_EQ(first.daysEdit->toPlainText(), QStringLiteral("2012-12-21"));
  first.daysEdit->setPlainText(QStringLiteral("2012-12-21, Ana\n\n2011-02-30\n"));
  first.accept();
  EXPECT_NE(first.result(), QDialog::Accepted);
  EXPECT_TRUE(first.refusalLine->text().startsWith(QStringLiteral("Zeile 3: ")))
      << first.refusalLine->text().toStdString();

  first.daysEdit->setPlainText(QStringLiteral("2012-12-21, Ana\njdn:2000000"));
  first.kindChoice->setCurrentIndex(2);
  first.namesChoice->setChecked(false);
  first.colourChoice->setChecked(true);
  first.perPageChoice->setCurrentIndex(2);
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("quoravel.ini"));
  WindowSettings kept;
  kept.worksheet = first.Settings();
  kept.worksheet.pdfFolder = folder.path();
  {
    SettingsFile settings(file);
    settings.Read();
    settings.Write(kept);
  }

  const WorksheetSettings recalled = SettingsFile(file).Read().worksheet;
  EXPECT_EQ(recalled, kept.worksheet);
  WorksheetDialog second(recalled, QStringLiteral("2000-01-01"));
  EXPECT_EQ(second.daysEdit->toPlainText(), QStringLiteral("2012-12-21, Ana\njdn:2000000"));
  EXPECT_EQ(second.kindChoice->currentIndex(), 2);
  EXPECT_FALSE(second.namesChoice->isChecked());
  EXPECT_TRUE(second.colourChoice->isChecked());
  EXPECT_EQ(second.perPageChoice->currentData().toInt(), 4);
  EXPECT_EQ(second.Settings().pdfFolder, folder.path());
  EXPECT_TRUE(WorksheetChoicesOf(recalled).reference);

  // In the Julian calendar, as Go to a day set to it reads dates.
  const WorksheetDayList julian = ReadWorksheetDays(QStringLiteral("0615-07-24, Pakal"), CivilCalendar::Julian);
  ASSERT_EQ(julian.days.size(), 1u);
  EXPECT_EQ(julian.days[0].day, (CivilDate{615, 7, 27}));
  EXPECT_EQ(julian.days[0].pupil, QStringLiteral("Pakal"));
}

// The print key opens the worksheet's own dialog first.
TEST_F(Worksheet, PrintOpensTheWorksheetsDialog) {
  bool seen = false;
  QTimer::singleShot(0, [&seen] {
    auto* dialog = dynamic_cast<WorksheetDialog*>(QApplication::activeModalWidget());
    seen = dialog != nullptr;
    if (dialog) dialog->reject();
  });
  form->action(Command::PrintWorksheet)->trigger();
  EXPECT_TRUE(seen);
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
