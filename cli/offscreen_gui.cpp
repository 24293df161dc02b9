#include "cli/offscreen_gui.h"

#include <fcntl.h>
#include <unistd.h>

#include <QtGlobal>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "cli/commands.h"
#include "cli/notes.h"
#include "messages/typed_text.h"
#include "picture/fontconfig_start.h"
#include "picture/glyph_font.h"

namespace quoravel::cli {
namespace {

// Variables that would scale the offscreen screen or its fonts, and so the
// pixels drawn.
constexpr const char* kScalingVariables[] = {
    "QT_SCALE_FACTOR",
    "QT_FONT_DPI",
    "QT_SCREEN_SCALE_FACTORS",
    "QT_USE_PHYSICAL_DPI",
    "QT_ENABLE_HIGHDPI_SCALING",
    "QT_SCALE_FACTOR_ROUNDING_POLICY",
    "QT_AUTO_SCREEN_SCALE_FACTOR",
};

// A closed standard descriptor would go to the first file Qt opens, and
// --png /dev/stdout would then write into that file; a read-only /dev/null
// in its place makes such a write fail instead.
void KeepStandardDescriptorsTaken() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) ::open("/dev/null", O_RDONLY);
  }
}

// A new folder only this user can enter, made where temporary files go
// (TMPDIR, else /tmp), after the folders killed runs left there are removed.
// The standard descriptors are taken first, so that the folder's lock is
// none of them.
RuntimeFolder MakeRuntimeFolder() {
  KeepStandardDescriptorsTaken();
  try {
    return RuntimeFolder("quoravel-cli");
  } catch (const RuntimeFolderError& e) {
    throw CliError("cannot make a private runtime folder in " + Quoted(e.folder()) + ": " +
                   std::strerror(e.systemError()));
  }
}

}  // namespace

OffscreenGui::OffscreenGui() : runtimeFolder_(MakeRuntimeFolder()) {
  // Always off screen: an inherited platform (xcb without a display, or a
  // name Qt does not know) would otherwise abort the start-up.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  for (const char* name : kScalingVariables) qunsetenv(name);
  qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtimeFolder_.path()));
  // Fontconfig's repeated warnings, and the remark on an installed glyph
  // font that is not ours, are a command's notes.
  StartFontconfig([](const std::string& line) { Note(line); });
  SetGlyphFontRemarks([](const std::string& line) { Note(line); });
  static int argc = 1;
  static char name[] = "quoravel-cli";
  static char* argv[] = {name, nullptr};
  app_ = std::make_unique<QGuiApplication>(argc, argv);
}

OffscreenGui::~OffscreenGui() = default;

}  // namespace quoravel::cli
