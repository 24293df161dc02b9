#pragma once
// Whether a window can open at all, asked before the application starts:
// whether the scale factor asked for is one a window can be drawn at,
// which windowing platforms Qt will try, whether it has a plugin for them,
// whether that platform can show a window at all, and whether the display
// each one needs answers. Without this, Qt would print a few warnings and
// abort with a fatal message of its own, or run on with no window.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quoravel {

// Reads one environment variable: its value, or null when it is not set.
using EnvironmentReader = std::function<const char*(const char* name)>;

// The platforms Qt tries in turn, as it chooses them: the names of
// QT_QPA_PLATFORM's ";"-separated list (without their ":options"), else
// "wayland" where WAYLAND_DISPLAY is set or the session is a Wayland one,
// then "xcb".
std::vector<std::string> PlatformsToTry(const EnvironmentReader& environment);

// The Unix socket a Wayland client connects to: WAYLAND_DISPLAY (default
// "wayland-0") within XDG_RUNTIME_DIR, or as given when it is a full path;
// empty when there is no runtime folder to look in.
std::string WaylandSocketPath(const EnvironmentReader& environment);

// "no display found" when none of QT_QPA_PLATFORM, WAYLAND_DISPLAY and
// DISPLAY is set, else "cannot use the display (DISPLAY=:0, ...)" with the
// ones that are, escaped.
std::string DisplayProblem(const EnvironmentReader& environment);

// The process's own environment.
const char* ProcessEnvironment(const char* name);

// The scale factors QT_SCALE_FACTOR may ask for.
inline constexpr double kLeastScaleFactor = 0.25;
inline constexpr double kGreatestScaleFactor = 8.0;

// Whether the platform shows the window somewhere: X11, Wayland, VNC, or
// off screen for tests and screenshots. A frame buffer, a bare EGL or
// Vulkan display and the minimal platform do not.
bool ShowsTheWindow(const std::string& platform);

// Nothing when QT_SCALE_FACTOR is unset, empty or a number from 0.25 to 8,
// and the first of the platforms to try that has its plugin shows windows
// and, for X11 and Wayland, has a display that accepts a connection; else
// one line that says what failed: the scale factor, that there is no such
// platform or that it shows no window (with the ones that would), or the
// display settings.
std::optional<std::string> WhyNoWindowCanOpen(const EnvironmentReader& environment = ProcessEnvironment);

}  // namespace quoravel
