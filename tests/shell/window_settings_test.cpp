// The window remembers its size, zoom and numerals between runs; a settings
// file it cannot use leaves the defaults and never stops the window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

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
  EXPECT_EQ(ReadWindowSettings(file).size, QSize(1100, 760));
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
  }
}

}  // namespace
}  // namespace quoravel
