#pragma once
// What the window remembers between runs (window_settings.h): read from its
// file once, when the window is first shown, and written when it closes.
// With no file the window remembers nothing and starts from its defaults.
#include <QString>
#include <optional>

#include "shell/window_settings.h"

namespace quoravel {

class RememberedSettings {
 public:
  void SetFile(QString file) { file_ = std::move(file); }

  // What the file holds, read the first time it is asked for.
  const WindowSettings& Recalled();
  // Keeps `settings` for the next run.
  void Keep(const WindowSettings& settings);

 private:
  QString file_;
  std::optional<WindowSettings> recalled_;
};

}  // namespace quoravel
