#pragma once
// What the window remembers between runs: its size, its zoom and whether the
// Long Count is drawn as bar-and-dot numerals. Kept in an INI file through
// QSettings. A file that cannot be read gives the defaults and one that
// cannot be written is left as it is: either says so in one line on the
// error stream, and the window goes on.
#include <QSize>
#include <QString>
#include <optional>

namespace quoravel {

struct WindowSettings {
  std::optional<QSize> size;  // the client's, in logical pixels
  double zoom = 1.0;
  bool barDotNumerals = false;
  bool readingGuide = false;  // the reading guide over the picture
};

// The user's settings file (~/.config/Quoravel/quoravel.ini).
QString UserSettingsFile();

// What the file holds; each value it does not hold, or holds in no usable
// form, is the default.
WindowSettings ReadWindowSettings(const QString& file);
void WriteWindowSettings(const QString& file, const WindowSettings& settings);

}  // namespace quoravel
