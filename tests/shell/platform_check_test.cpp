#include "shell/platform_check.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace quoravel {
namespace {

// An environment of its own: the variables given, nothing else.
EnvironmentReader Environment(const std::map<std::string, std::string>& variables) {
  return [variables](const char* name) -> const char* {
    const auto found = variables.find(name);
    return found != variables.end() ? found->second.c_str() : nullptr;
  };
}

TEST(PlatformCheck, ThePlatformsAreTriedAsQtChoosesThem) {
  using List = std::vector<std::string>;
  const struct {
    std::map<std::string, std::string> environment;
    List platforms;
  } cases[] = {
      {{}, List{"xcb"}},
      {{{"DISPLAY", ":0"}}, List{"xcb"}},
      {{{"WAYLAND_DISPLAY", "wayland-1"}, {"DISPLAY", ":0"}}, List{"wayland", "xcb"}},
      {{{"WAYLAND_DISPLAY", ""}}, List{"wayland", "xcb"}},  // set, if empty
      {{{"XDG_SESSION_TYPE", "wayland"}}, List{"wayland", "xcb"}},
      {{{"XDG_SESSION_TYPE", "x11"}}, List{"xcb"}},
      {{{"QT_QPA_PLATFORM", "offscreen:configfile=/x.json"}, {"WAYLAND_DISPLAY", "w"}}, List{"offscreen"}},
      {{{"QT_QPA_PLATFORM", "Wayland;XCB:foo"}}, List{"wayland", "xcb"}},
      {{{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ":0"}}, List{"xcb"}},  // empty is not set
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlatformsToTry(Environment(c.environment)), c.platforms)
        << (c.environment.empty() ? "(nothing set)" : c.environment.begin()->first);
  }
}

TEST(PlatformCheck, TheWaylandSocketLiesInTheRuntimeFolder) {
  EXPECT_EQ(WaylandSocketPath(Environment({{"XDG_RUNTIME_DIR", "/run/user/1"}})), "/run/user/1/wayland-0");
  EXPECT_EQ(WaylandSocketPath(Environment({{"XDG_RUNTIME_DIR", "/run/user/1"}, {"WAYLAND_DISPLAY", "w-2"}})),
            "/run/user/1/w-2");
  EXPECT_EQ(WaylandSocketPath(Environment({{"WAYLAND_DISPLAY", "/tmp/w"}})), "/tmp/w");
  EXPECT_EQ(WaylandSocketPath(Environment({{"WAYLAND_DISPLAY", "w-2"}})), "");
}

TEST(PlatformCheck, WhatFailedIsOneLine) {
  // Nothing set and no display: the X11 platform has nothing to connect to.
  EXPECT_EQ(WhyNoWindowCanOpen(Environment({})), "no display found");
  EXPECT_EQ(WhyNoWindowCanOpen(Environment({{"DISPLAY", ":4711"}})), "cannot use the display (DISPLAY=:4711)");
  // The X11 platform asked for by name, and no DISPLAY to connect to.
  EXPECT_EQ(WhyNoWindowCanOpen(Environment({{"QT_QPA_PLATFORM", "xcb"}, {"XDG_RUNTIME_DIR", "/nonexistent"}})),
            "cannot use the display (QT_QPA_PLATFORM=xcb)");
  const std::optional<std::string> unknown = WhyNoWindowCanOpen(Environment({{"QT_QPA_PLATFORM", "nowhere"}}));
  ASSERT_TRUE(unknown);
  EXPECT_TRUE(unknown->starts_with("there is no windowing platform 'nowhere'; QT_QPA_PLATFORM takes one of "))
      << *unknown;
  EXPECT_NE(unknown->find("offscreen"), std::string::npos) << *unknown;
  // The platforms that need no display start.
  EXPECT_EQ(WhyNoWindowCanOpen(Environment({{"QT_QPA_PLATFORM", "offscreen"}})), std::nullopt);
  EXPECT_EQ(WhyNoWindowCanOpen(Environment({{"QT_QPA_PLATFORM", "nowhere;offscreen"}})), std::nullopt);
  // What the environment holds is escaped.
  EXPECT_EQ(DisplayProblem(Environment({{"DISPLAY", "\x1b[31m:1"}})), "cannot use the display (DISPLAY=\\x1b[31m:1)");
}

// A scale factor a window cannot be drawn at is refused before Qt starts,
// whatever the platform: Qt would otherwise run with no window, or make one
// many times larger than the screen.
TEST(PlatformCheck, TheScaleFactorIsANumberFromAQuarterToEight) {
  const auto problem = [](const char* factor) {
    return WhyNoWindowCanOpen(Environment({{"QT_QPA_PLATFORM", "offscreen"}, {"QT_SCALE_FACTOR", factor}}));
  };
  for (const char* usable : {"", "1", "1.5", " 2 ", "0.25", "8"}) EXPECT_EQ(problem(usable), std::nullopt) << usable;
  for (const char* refused : {"0", "nan", "inf", "-1", "50", "0.2", "8.01", "1,5", "abc", "1e999"}) {
    EXPECT_EQ(problem(refused), "QT_SCALE_FACTOR=" + std::string(refused) +
                                    " is no scale factor the window can use; it takes a number from 0.25 to 8")
        << refused;
  }
  EXPECT_EQ(problem("\xe2\x80\xae" "3"), "QT_SCALE_FACTOR=\\u202e3 is no scale factor the window can use; it takes a "
                                       "number from 0.25 to 8");
}

// A platform Qt has that shows no window (a frame buffer, a bare EGL or
// Vulkan display, the minimal one) is refused where Qt would take it.
TEST(PlatformCheck, APlatformThatShowsNoWindowIsRefused) {
  for (const char* platform : {"linuxfb", "vkkhrdisplay", "minimal", "eglfs", "minimalegl"}) {
    EXPECT_FALSE(ShowsTheWindow(platform)) << platform;
  }
  for (const char* platform : {"xcb", "wayland", "wayland-egl", "offscreen", "vnc"}) {
    EXPECT_TRUE(ShowsTheWindow(platform)) << platform;
  }
  const std::optional<std::string> offscreen = WhyNoWindowCanOpen(Environment({{"QT_QPA_PLATFORM", "nowhere"}}));
  ASSERT_TRUE(offscreen);
  for (const char* listed : {"linuxfb", "minimal", "vkkhrdisplay", "eglfs"}) {
    EXPECT_EQ(offscreen->find(listed), std::string::npos) << "offered " << listed << ": " << *offscreen;
  }
  for (const std::string chosen : {"linuxfb", "linuxfb;xcb", "minimal:x", "vkkhrdisplay"}) {
    const std::optional<std::string> refused = WhyNoWindowCanOpen(Environment({{"QT_QPA_PLATFORM", chosen}}));
    ASSERT_TRUE(refused) << chosen;
    const std::string name = chosen.substr(0, chosen.find_first_of(";:"));
    EXPECT_TRUE(refused->starts_with("the windowing platform '" + name +
                                     "' cannot show the window here; QT_QPA_PLATFORM takes one of "))
        << *refused;
  }
}

}  // namespace
}  // namespace quoravel
