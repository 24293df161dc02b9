// The files the window writes (Save picture, the worksheet's PDF) go to
// threads of their own: the window answers throughout, a write that takes
// shows a note with Cancel, every failure is said in the window's language
// and nothing partial is left; the print dialog never opens the file.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "shell/worksheet_dialog.h"
#include "shell/save_target.h"
#include "tests/shell/file_writes.h"
#include "tests/shell/window_fixture.h"

namespace quoravel {
namespace {

using FileWrites = WindowTest;

bool Exists(const QString& path) {
  struct stat named {};
  return ::lstat(QFile::encodeName(path).constData(), &named) == 0;
}

QStringList Listing(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The longest the event loop went without a turn while `wait` ran it.
class LongestPause {
 public:
  LongestPause() {
    since_.start();
    QObject::connect(&beat_, &QTimer::timeout, [this] {
      longest_ = std::max(longest_, since_.restart());
    });
    beat_.start(20);
  }
  qint64 Milliseconds() const { return std::max(longest_, since_.elapsed()); }

 private:
  QTimer beat_;
  QElapsedTimer since_;
  qint64 longest_ = 0;
};

// Answers the print dialog as a user would: the PDF entry, `path` as its
// file, OK; then each message box it shows is recorded and answered (Yes to
// replacing), and a print dialog still open after one is cancelled. Each
// click is queued: a dialog it opens runs its own loop, in which this
// driver's timer must go on.
class PrintDialogDriver {
 public:
  explicit PrintDialogDriver(const QString& path) : path_(path) {
    QObject::connect(&poll_, &QTimer::timeout, [this] { Look(); });
    poll_.start(20);
  }
  QStringList boxes;

 private:
  void Look() {
    if (queued_) return;
    QWidget* top = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(top)) {
      boxes << box->text();
      QAbstractButton* answer = box->button(QMessageBox::Yes);
      Click(answer ? answer : box->button(QMessageBox::Ok));
      return;
    }
    // The worksheet's own choices come first, as they stand.
    if (auto* choices = dynamic_cast<WorksheetDialog*>(top)) {
      Click(choices->buttons->button(QDialogButtonBox::Ok));
      return;
    }
    auto* dialog = qobject_cast<QPrintDialog*>(top);
    if (dialog == nullptr) return;
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    if (answered_) {
      Click(buttons->button(QDialogButtonBox::Cancel));
      return;
    }
    auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
    printers->setCurrentIndex(printers->count() - 1);  // "Print to File (PDF)"
    dialog->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(path_);
    answered_ = true;
    Click(buttons->button(QDialogButtonBox::Ok));
  }

  void Click(QAbstractButton* button) {
    if (button == nullptr) return;
    queued_ = true;
    QMetaObject::invokeMethod(
        &poll_,
        [this, guarded = QPointer<QAbstractButton>(button)] {
          queued_ = false;
          if (guarded) guarded->click();
        },
        Qt::QueuedConnection);
  }

  QString path_;
  QTimer poll_;
  bool answered_ = false;
  bool queued_ = false;
};

// A tmpfs of 64 KiB for the length of a test, unmounted however it ends.
class SmallTmpfs {
 public:
  SmallTmpfs() {
    if (::geteuid() != 0 || !folder_.isValid()) return;
    mounted_ = ::mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs", 0, "size=64k") == 0;
  }
  ~SmallTmpfs() {
    if (mounted_) ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  QString path() const { return folder_.path(); }

 private:
  QTemporaryDir folder_{QStringLiteral("/tmp/full-XXXXXX")};
  bool mounted_ = false;
};

// ".png" is added only to a name that names nothing yet.
TEST(SaveTarget, PngIsAddedOnlyToANameThatIsFree) {
  QTemporaryDir folder;
  const QString d = folder.path();
  QFile(d + "/existing").open(QIODevice::WriteOnly);
  ASSERT_EQ(::mkfifo(QFile::encodeName(d + "/pipe").constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(d + "/nowhere", d + "/dangling"));
  const struct {
    QString chosen;
    QString saved;
  } cases[] = {
      {d + "/picture", d + "/picture.png"},
      {d + "/picture.jpeg", d + "/picture.jpeg"},
      {d + "/existing", d + "/existing"},
      {d + "/pipe", d + "/pipe"},
      {d + "/dangling", d + "/dangling"},
      {"/dev/full", "/dev/full"},
      {"/dev/null", "/dev/null"},
      {QString(), QString()},
  };
  for (const auto& c : cases) EXPECT_EQ(SaveTargetFor(c.chosen), c.saved) << c.chosen.toStdString();
}

TEST_F(FileWrites, SavePictureToDevFullSaysTheDiskIsFullAndMakesNoFile) {
  ASSERT_FALSE(Exists("/dev/full.png"));
  form->setSaveTargetAsker([](QWidget*, const QString&) { return SaveTargetFor(QStringLiteral("/dev/full")); });
  form->action(Command::SavePicture)->trigger();
  ASSERT_TRUE(WaitForFileWrites());
  EXPECT_EQ(Errors(), QStringList{QString::fromUtf8(
                          "Das Bild wurde nicht als „/dev/full“ gespeichert: auf dem Datenträger ist kein Platz mehr")});
  EXPECT_FALSE(Exists("/dev/full.png"));
}

// A pipe whose reader takes nothing: the window answers, a note shows how
// the write stands and offers Cancel, and Cancel ends it without a word.
TEST_F(FileWrites, AStalledSaveShowsANoteAndEndsOnCancel) {
  QTemporaryDir folder;
  const QString fifo = folder.filePath("slow");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  const std::unique_ptr<const int, void (*)(const int*)> closed(&reader, [](const int* fd) { ::close(*fd); });
  form->setSaveTargetAsker([&](QWidget*, const QString&) { return fifo; });
  const LongestPause pause;
  form->action(Command::SavePicture)->trigger();
  QProgressDialog* note = nullptr;
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 3000 && !(note && note->isVisible())) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    note = form->findChild<QProgressDialog*>(QStringLiteral("FileWriteNote"));
  }
  ASSERT_TRUE(note && note->isVisible()) << "no note while the write waits";
  EXPECT_TRUE(note->labelText().contains(QStringLiteral("slow")));
  EXPECT_EQ(FileWritesRunning(), 1);
  waited.restart();
  QPushButton* cancel = note->findChild<QPushButton*>();
  ASSERT_NE(cancel, nullptr);
  cancel->click();
  ASSERT_TRUE(WaitForFileWrites());
  EXPECT_LT(waited.elapsed(), 1000);
  EXPECT_LT(pause.Milliseconds(), 1000);
  EXPECT_TRUE(Errors().isEmpty()) << Errors().join('\n').toStdString();
}

// The worksheet as a PDF file through the print dialog: written whole where
// it can be; everywhere else one line in the window's language and no file.
TEST_F(FileWrites, PrintingToAFileFailsInOneLineAndLeavesNoPartialPdf) {
  // Short, so that each name is echoed whole.
  QTemporaryDir folder(QStringLiteral("/tmp/pr-XXXXXX"));
  const QString fifo = folder.filePath("pipe.pdf");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString readOnly = folder.filePath("read-only.pdf");
  {
    QFile file(readOnly);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("an older worksheet");
  }
  ASSERT_EQ(::chmod(QFile::encodeName(readOnly).constData(), 0444), 0);
  const SmallTmpfs full;
  const struct {
    QString path;
    QStringList boxes;  // what the print dialog said
    QStringList errors;  // what the window said after
  } cases[] = {
      {fifo, {QString::fromUtf8("„%1“ ist eine Pipe, keine Datei; wählen Sie eine Datei").arg(fifo)}, {}},
      {"/dev/full", {QString::fromUtf8("„/dev/full“ ist ein Gerät, keine Datei; wählen Sie eine Datei")}, {}},
      {folder.path(), {QString::fromUtf8("„%1“ ist ein Ordner; wählen Sie einen Dateinamen").arg(folder.path())}, {}},
      {readOnly,
       {QString::fromUtf8("„%1“ gibt es schon. Ersetzen?").arg(readOnly)},
       {QString::fromUtf8("Das Arbeitsblatt wurde nicht als „%1“ gespeichert: die Datei ist schreibgeschützt")
            .arg(readOnly)}},
      {folder.filePath("missing/a.pdf"),
       {},
       {QString::fromUtf8("Das Arbeitsblatt wurde nicht als „%1“ gespeichert: den Ordner gibt es nicht")
            .arg(folder.filePath("missing/a.pdf"))}},
      {full.path() + "/a.pdf",
       {},
       {QString::fromUtf8("Das Arbeitsblatt wurde nicht als „%1“ gespeichert: auf dem Datenträger ist kein Platz mehr")
            .arg(full.path() + "/a.pdf")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    if (c.path.startsWith(full.path()) && !full.mounted()) continue;  // needs root to mount it
    errors.clear();
    const LongestPause pause;
    {
      PrintDialogDriver driver(c.path);
      form->action(Command::PrintWorksheet)->trigger();
      EXPECT_EQ(driver.boxes.join('\n').toStdString(), c.boxes.join('\n').toStdString());
    }
    ASSERT_TRUE(WaitForFileWrites());
    EXPECT_LT(pause.Milliseconds(), 1000);
    EXPECT_EQ(Errors().join('\n').toStdString(), c.errors.join('\n').toStdString());
  }
  struct stat pipe {};
  ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &pipe), 0);
  EXPECT_TRUE(S_ISFIFO(pipe.st_mode));
  QFile old(readOnly);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "an older worksheet");
  EXPECT_EQ(Listing(folder.path()), (QStringList{"pipe.pdf", "read-only.pdf"}));
  if (full.mounted()) {
    EXPECT_TRUE(Listing(full.path()).isEmpty()) << Listing(full.path()).join(' ').toStdString();
  }

  // Where it can be written, the whole PDF is there and nothing beside it.
  errors.clear();
  const QString good = folder.filePath("worksheet.pdf");
  {
    PrintDialogDriver driver(good);
    form->action(Command::PrintWorksheet)->trigger();
  }
  ASSERT_TRUE(WaitForFileWrites());
  EXPECT_TRUE(Errors().isEmpty()) << Errors().join('\n').toStdString();
  QFile pdf(good);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF-"));
  EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
  EXPECT_EQ(Listing(folder.path()), (QStringList{"pipe.pdf", "read-only.pdf", "worksheet.pdf"}));
}

}  // namespace
}  // namespace quoravel
