/*
 * Decides, before Qt starts, whether a window can open, and if not gives one line saying why.
 * WhyNoWindowCanOpen checks the scale factor first, then walks the platforms Qt would try
 * (PlatformsToTry) against the platform plugins found on disk (InstalledPlatforms). It refuses the
 * first installed one that cannot show a window, and accepts the first whose display answers a
 * real connection: X11 through XCB, Wayland through its Unix socket. Every environment read goes
 * through the EnvironmentReader passed in, so a caller can hand in its own table in place of the
 * process environment; nothing is kept between calls.
 */
#include "shell/platform_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "messages/echoed_text.h"
#include "messages/typed_text.h"

namespace quoravel {

namespace {

// A variable set to the empty string counts as set here, while Value gives "" both for that and
// for an unset one; PlatformsToTry relies on this for WAYLAND_DISPLAY.
bool IsSet(const EnvironmentReader& environment, const char* name) { return environment(name) != nullptr; }

// An unset variable reads as empty, so callers treat an empty value and a missing one alike.
std::string Value(const EnvironmentReader& environment, const char* name) {
  const char* value = environment(name);
  return value != nullptr ? value : "";
}

// The names every installed platform plugin answers to, lower case, in the
// order Qt lists them: from QT_QPA_PLATFORM_PLUGIN_PATH, then the
// "platforms" folder of each plugin path.
std::vector<std::string> InstalledPlatforms(const EnvironmentReader& environment) {
  QStringList folders;
  // The folder named by the variable is searched first, so its plugins' names lead the list.
  if (const std::string own = Value(environment, "QT_QPA_PLATFORM_PLUGIN_PATH"); !own.empty()) {
    folders << QString::fromLocal8Bit(own);
  }
  for (const QString& path : QCoreApplication::libraryPaths()) folders << path + QStringLiteral("/platforms");
  std::vector<std::string> names;
  for (const QString& folder : folders) {
    const QDir dir(folder);
    for (const QString& file : dir.entryList(QDir::Files, QDir::Name)) {
      const QJsonObject meta = QPluginLoader(dir.filePath(file)).metaData();
      // Files that are not platform plugins, including files that are no plugin at all and so
      // carry no metadata, fail this test and are skipped.
      if (!meta.value(QStringLiteral("IID")).toString().startsWith(
              QStringLiteral("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface"))) {
        continue;
      }
      const QJsonArray keys = meta.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray();
      for (const QJsonValue& key : keys) {
        const std::string name = key.toString().toLower().toStdString();
        // Names are lower-cased and kept once each, in the order first seen; a plugin answering to
        // "XCB" found in two folders yields a single "xcb".
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
      }
    }
  }
  return names;
}

bool X11DisplayAnswers(const EnvironmentReader& environment) {
  // Qt's X11 platform connects to DISPLAY, and to nothing without it.
  const std::string display = Value(environment, "DISPLAY");
  if (display.empty()) return false;
  // xcb_connect hands back a connection object even when it fails, so the error check decides, and
  // the object is disconnected either way.
  xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
  const bool answers = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return answers;
}

bool WaylandDisplayAnswers(const EnvironmentReader& environment) {
  const std::string path = WaylandSocketPath(environment);
  sockaddr_un address{};
  // A path too long to fit sun_path with its terminating null counts as no display rather than
  // being cut short.
  if (path.empty() || path.size() >= sizeof(address.sun_path)) return false;
  address.sun_family = AF_UNIX;
  // The size plus one copies the terminating null as well.
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  // SOCK_CLOEXEC keeps the probe socket out of any child process started meanwhile.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  // A connection accepted means something listens on the socket; the socket is closed at once
  // either way.
  const bool answers = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  ::close(fd);
  return answers;
}

// Whether the platform's display answers; the platforms that draw without
// one (offscreen, vnc) always can.
bool DisplayAnswers(const std::string& platform, const EnvironmentReader& environment) {
  if (platform == "xcb") return X11DisplayAnswers(environment);
  // The prefix test covers every Wayland variant name, such as "wayland-egl".
  if (platform.starts_with("wayland")) return WaylandDisplayAnswers(environment);
  return true;
}

std::string ListOf(const std::vector<std::string>& names) {
  std::string list;
  // {"xcb", "offscreen"} gives "xcb, offscreen"; no names give "".
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  return list;
}

// QT_SCALE_FACTOR as a number, when it is all a number.
std::optional<double> NumberIn(std::string text) {
  // Only spaces and tabs are trimmed, and a text of blanks alone is no number; " 1.5 " gives 1.5,
  // while "1.5x" and "+2" give nothing, since from_chars accepts no leading plus and must reach
  // the end.
  const auto first = text.find_first_not_of(" \t");
  const auto last = text.find_last_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  text = text.substr(first, last - first + 1);
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

const char* ProcessEnvironment(const char* name) { return std::getenv(name); }

std::vector<std::string> PlatformsToTry(const EnvironmentReader& environment) {
  std::vector<std::string> platforms;
  if (const std::string chosen = Value(environment, "QT_QPA_PLATFORM"); !chosen.empty()) {
    // "wayland:opt;;XCB" gives {"wayland", "xcb"}: empty entries are skipped and options after ":"
    // dropped.
    for (const QString& entry : QString::fromLocal8Bit(chosen).split(u';', Qt::SkipEmptyParts)) {
      platforms.push_back(entry.section(u':', 0, 0).trimmed().toLower().toStdString());
    }
    // A chosen list is returned as it stands, without the defaults; a list of empty entries such
    // as ";" returns nothing at all.
    return platforms;
  }
  if (IsSet(environment, "WAYLAND_DISPLAY") || Value(environment, "XDG_SESSION_TYPE") == "wayland") {
    platforms.push_back("wayland");
  }
  // X11 is always the last to try when nothing is chosen.
  platforms.push_back("xcb");
  return platforms;
}

std::string WaylandSocketPath(const EnvironmentReader& environment) {
  std::string name = Value(environment, "WAYLAND_DISPLAY");
  if (name.empty()) name = "wayland-0";
  // A full path needs no runtime folder; otherwise WAYLAND_DISPLAY unset and
  // XDG_RUNTIME_DIR=/run/user/1000 give "/run/user/1000/wayland-0".
  if (name.starts_with('/')) return name;
  const std::string folder = Value(environment, "XDG_RUNTIME_DIR");
  return folder.empty() ? std::string() : folder + "/" + name;
}

std::string DisplayProblem(const EnvironmentReader& environment) {
  std::string settings;
  for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
    const std::string value = Value(environment, name);
    if (value.empty()) continue;
    // Values pass through EchoedText so that odd characters show escaped; unset and empty
    // variables are left out.
    settings += (settings.empty() ? "" : ", ") + std::string(name) + "=" + EchoedText(value);
  }
  return settings.empty() ? "no display found" : "cannot use the display (" + settings + ")";
}

bool ShowsTheWindow(const std::string& platform) {
  return platform == "xcb" || platform.starts_with("wayland") || platform == "offscreen" || platform == "vnc";
}

std::optional<std::string> ScaleFactorProblem(const EnvironmentReader& environment) {
  const std::string value = Value(environment, "QT_SCALE_FACTOR");
  if (value.empty()) return std::nullopt;
  const std::optional<double> factor = NumberIn(value);
  // from_chars accepts "inf" and "nan", which isfinite turns away; both bounds are inclusive, so
  // 0.25 and 8 pass.
  if (factor && std::isfinite(*factor) && *factor >= kLeastScaleFactor && *factor <= kGreatestScaleFactor) {
    return std::nullopt;
  }
  return "QT_SCALE_FACTOR=" + EchoedText(value) + " is no scale factor the window can use; it takes a number from " +
         "0.25 to 8";
}

std::optional<std::string> WhyNoWindowCanOpen(const EnvironmentReader& environment) {
  // A bad scale factor is reported before any plugin search or display probe.
  if (auto scale = ScaleFactorProblem(environment)) return scale;
  const std::vector<std::string> platforms = PlatformsToTry(environment);
  const std::vector<std::string> installed = InstalledPlatforms(environment);
  std::vector<std::string> usable;
  for (const std::string& name : installed) {
    // Listed in plugin order: installed {xcb, eglfs, offscreen} offers "xcb, offscreen".
    if (ShowsTheWindow(name)) usable.push_back(name);
  }
  const std::string choice = usable.empty() ? "" : "; QT_QPA_PLATFORM takes one of " + ListOf(usable);
  bool anyInstalled = false;
  for (const std::string& platform : platforms) {
    // A platform without a plugin is passed over for the next one.
    if (std::find(installed.begin(), installed.end(), platform) == installed.end()) continue;
    // Qt takes the first platform it has: one that cannot show the window
    // (a frame buffer, a bare display, none at all) would run without one
    // or end in Qt's own fatal message.
    if (!ShowsTheWindow(platform)) {
      return "the windowing platform " + Quoted(platform) + " cannot show the window here" + choice;
    }
    anyInstalled = true;
    // A display that does not answer sends the loop on to the next platform; the first that
    // answers ends the check with nothing to report.
    if (DisplayAnswers(platform, environment)) return std::nullopt;
  }
  // When some installed platform was tried and none answered, or the list was empty, the display
  // settings are the problem; otherwise none of the platforms is installed, and the first one
  // asked for is named.
  if (anyInstalled || platforms.empty()) return DisplayProblem(environment);
  return "there is no windowing platform " + Quoted(platforms.front()) + choice;
}

}  // namespace quoravel
