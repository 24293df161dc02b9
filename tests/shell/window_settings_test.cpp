// The window remembers its size, zoom and numerals between runs; a settings
// file it cannot use leaves the defaults, is never rewritten, is said so in
// one line, and never stops the window.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <string>

#include "picture/scene.h"
#include "shell/main_window.h"
#include "shell/window_layout.h"
#include "tests/shell/window_fixture.h"
#include "shell/window_settings.h"

namespace quoravel {
namespace {

class Settings : public ::testing::Test {
 protected:
  // A window on its own state that remembers in `file`, shown.
  std::unique_ptr<MainWindow> Open(const QString& file) {
    auto form = std::make_unique<MainWindow>(state, scene);
    form->setErrorReporter([this](QWidget*, const QString& m) { errors << m; });
    form->setSettingsFile(file);
    form->show();
    QApplication::processEvents();
    return form;
  }

  QString File(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

  QTemporaryDir dir;
  CalendarState state;
  Scene scene;
  QStringList errors;
};

TEST_F(Settings, TheWindowRemembersItsSizeZoomAndNumerals) {
  const QString file = File("quoravel.ini");
  {
    auto form = Open(file);
    EXPECT_EQ(form->size(), kClientSize) << "nothing remembered yet";
    form->resize(1100, 760);
    QApplication::processEvents();
    form->action(Command::ZoomIn)->trigger();
    form->action(Command::BarDotNumerals)->trigger();
    form->close();
  }
  ASSERT_TRUE(QFile::exists(file));
  auto form = Open(file);
  EXPECT_EQ(form->size(), QSize(1100, 760));
  EXPECT_DOUBLE_EQ(ViewOf(*form)->Zoom(), 1.25);
  EXPECT_TRUE(form->action(Command::BarDotNumerals)->isChecked());
  // A presentation's full screen is not the size remembered.
  form->action(Command::Presentation)->trigger();
  QApplication::processEvents();
  form->close();
  EXPECT_EQ(SettingsFile(file).Read().size, QSize(1100, 760));
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// What the file holds is used as far as it is usable: a size larger than
// the screen is cut to it, a zoom beyond the zooms there are is held in them.
TEST_F(Settings, ASettingsFileTheWindowCannotUseLeavesTheDefaults) {
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("a-directory.ini")));
  QFile notADirectory(File("a-file"));
  ASSERT_TRUE(notADirectory.open(QIODevice::WriteOnly));
  notADirectory.close();
  const struct {
    const char* name;
    QByteArray content;  // written to the file unless empty
    QSize size;
    double zoom;
  } cases[] = {
      {"garbage.ini", QByteArray("\x01\xff[[[=\n\0zz", 10), kClientSize, 1.0},
      {"nonsense-values.ini", "[window]\nsize=@Size(-3 -3)\n[view]\nzoom=much\nbarDotNumerals=perhaps\n", kClientSize,
       1.0},
      {"too-large.ini", "[window]\nsize=@Size(90000 90000)\n[view]\nzoom=1e9\n", QSize(), 4.0},
      {"a-directory.ini", "", kClientSize, 1.0},
      {"a-file/under-a-file.ini", "", kClientSize, 1.0},
      {"missing.ini", "", kClientSize, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ::testing::internal::CaptureStderr();
    if (!c.content.isEmpty()) {
      QFile f(File(c.name));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.content);
    }
    auto form = Open(File(c.name));
    if (c.size.isValid()) {
      EXPECT_EQ(form->size(), c.size);
    } else {
      EXPECT_TRUE(form->screen()->availableGeometry().contains(form->frameGeometry()));
    }
    EXPECT_DOUBLE_EQ(ViewOf(*form)->Zoom(), c.zoom);
    EXPECT_FALSE(form->action(Command::BarDotNumerals)->isChecked());
    ButtonOf(*form, "btagplus")->click();
    form->close();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_LE(std::count(said.begin(), said.end(), '\n'), 1) << said;
  }
}

// Each kind of file the settings' name can lead to, from start to close:
// what is said (one line at most, over the whole run), and what becomes of
// the file. Only a file of the window's own settings, or none, is written.
TEST_F(Settings, AFileThatHoldsNoSettingsIsNeverRewritten) {
  const QString other = File("elsewhere/kept.txt");
  ASSERT_TRUE(QDir().mkpath(File("elsewhere")));
  const QByteArray foreign = "root:$6$secret:19000:0:99999:7:::\n";
  QByteArray garbage(20 * 1024, '\0');
  for (int i = 0; i < garbage.size(); ++i) garbage[i] = char((i * 7919) % 251);
  const QByteArray ours = "[view]\nzoom=2\nmine=kept\n";
  const auto write = [](const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
  };
  enum class Then { Kept, MovedAside, WrittenThrough };
  const struct {
    const char* name;
    std::function<bool(const QString& path)> make;
    const char* said;  // the one line, after "quoravel: the settings file '<path>'"
    Then then;
  } cases[] = {
      {"fifo", [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; },
       " is a pipe, not a file; the window neither reads nor writes it", Then::Kept},
      {"device", [](const QString& p) { return QFile::link(QStringLiteral("/dev/null"), p); },
       " is a device, not a file; the window neither reads nor writes it", Then::Kept},
      {"link to a file of other text",
       [&](const QString& p) { return write(other, foreign) && QFile::link(other, p); },
       " leads to a file that holds no settings the window reads; it is left as it is and no settings are "
       "written",
       Then::Kept},
      {"garbage", [&](const QString& p) { return write(p, garbage); },
       " held no settings the window reads; it was moved to 'quoravel.ini.unread' beside it, and the window "
       "starts with its defaults",
       Then::MovedAside},
      {"too large", [&](const QString& p) { return write(p, ours + QByteArray(70 * 1024, ';')); },
       " held no settings the window reads; it was moved to 'quoravel.ini.unread' beside it, and the window "
       "starts with its defaults",
       Then::MovedAside},
      {"link to the window's settings", [&](const QString& p) { return write(other, ours) && QFile::link(other, p); },
       "", Then::WrittenThrough},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("quoravel.ini"));
    ASSERT_TRUE(c.make(file));
    QFile target(QFileInfo(file).canonicalFilePath().isEmpty() ? file : QFileInfo(file).canonicalFilePath());
    const QByteArray before = QFileInfo(file).isFile() && target.open(QIODevice::ReadOnly) ? target.readAll() : "";
    target.close();
    ::testing::internal::CaptureStderr();
    QElapsedTimer shown;
    shown.start();
    {
      auto form = Open(file);
      EXPECT_LT(shown.elapsed(), 5000);
      EXPECT_TRUE(form->isVisible());
      form->action(Command::ZoomIn)->trigger();
      form->close();
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    const std::string expected =
        *c.said ? "quoravel: the settings file '" + file.toStdString() + "'" + c.said + "\n" : "";
    EXPECT_EQ(said, expected);
    switch (c.then) {
      case Then::Kept:
        if (QFileInfo(file).isFile()) {
          ASSERT_TRUE(target.open(QIODevice::ReadOnly));
          EXPECT_EQ(target.readAll(), before) << "the file was rewritten";
          target.close();
        }
        EXPECT_FALSE(QFile::exists(file + ".unread"));
        break;
      case Then::MovedAside: {
        QFile aside(file + ".unread");
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), before);
        EXPECT_DOUBLE_EQ(SettingsFile(file).Read().zoom, 1.25);
        break;
      }
      case Then::WrittenThrough:
        EXPECT_TRUE(QFileInfo(file).isSymLink());
        ASSERT_TRUE(target.open(QIODevice::ReadOnly));
        EXPECT_TRUE(target.readAll().contains("mine=kept")) << "a key the window does not know was lost";
        EXPECT_DOUBLE_EQ(SettingsFile(file).Read().zoom, 2.5);
        break;
    }
  }
}

// As root, the name a link to a file of root's: the file stays byte for byte
// as it was, and one true line says so.
TEST_F(Settings, RootDoesNotWriteThroughALinkToAnotherFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root";
  QTemporaryDir folder;
  const QString roots = folder.filePath(QStringLiteral("shadow"));
  QFile shadow(roots);
  ASSERT_TRUE(shadow.open(QIODevice::WriteOnly));
  shadow.write("root:$y$j9T$abc:19700:0:99999:7:::\nnobody:*:19700:0:99999:7:::\n");
  shadow.close();
  ASSERT_EQ(::chmod(QFile::encodeName(roots).constData(), 0640), 0);
  const QString file = folder.filePath(QStringLiteral("quoravel.ini"));
  ASSERT_TRUE(QFile::link(roots, file));
  struct stat before {};
  ASSERT_EQ(::stat(QFile::encodeName(roots).constData(), &before), 0);
  ::testing::internal::CaptureStderr();
  {
    auto form = Open(file);
    form->close();
  }
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("no settings are written"), std::string::npos) << said;
  ASSERT_TRUE(shadow.open(QIODevice::ReadOnly));
  EXPECT_EQ(shadow.readAll(), "root:$y$j9T$abc:19700:0:99999:7:::\nnobody:*:19700:0:99999:7:::\n");
  struct stat after {};
  ASSERT_EQ(::stat(QFile::encodeName(roots).constData(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(after.st_gid, before.st_gid);
}

}  // namespace
}  // namespace quoravel
