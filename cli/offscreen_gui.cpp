#include "cli/offscreen_gui.h"

#include <fcntl.h>
#include <unistd.h>

#include <QtGlobal>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "cli/commands.h"
#include "file_output/leftovers.h"
#include "messages/typed_text.h"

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

}  // namespace

// A new folder only this user can enter, made where temporary files go
// (TMPDIR, else /tmp); nothing that was there is touched. It is on record
// from the moment it exists, so a signal that ends the program removes it.
OffscreenGui::RuntimeFolder::RuntimeFolder() {
  int error = 0;
  for (const char* base : {static_cast<const char*>(std::getenv("TMPDIR")), "/tmp"}) {
    if (base == nullptr || *base == '\0') continue;
    path = std::string(base) + "/quoravel-cli-XXXXXX";
    const EndingSignalsHeld held;
    if (::mkdtemp(path.data()) != nullptr) {
      record.emplace(path, RemovedOnEndingSignal::Kind::Folder);
      return;
    }
    error = errno;
  }
  throw CliError("cannot make a private runtime folder in " + Quoted("/tmp") + ": " +
                 std::strerror(error));
}

OffscreenGui::RuntimeFolder::~RuntimeFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

OffscreenGui::OffscreenGui() {
  KeepStandardDescriptorsTaken();
  // Always off screen: an inherited platform (xcb without a display, or a
  // name Qt does not know) would otherwise abort the start-up.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  for (const char* name : kScalingVariables) qunsetenv(name);
  qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtimeFolder_.path));
  static int argc = 1;
  static char name[] = "quoravel-cli";
  static char* argv[] = {name, nullptr};
  app_ = std::make_unique<QGuiApplication>(argc, argv);
}

OffscreenGui::~OffscreenGui() = default;

}  // namespace quoravel::cli
