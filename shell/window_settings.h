#pragma once
// What the window remembers between runs: its size, its zoom and whether the
// Long Count is drawn as bar-and-dot numerals, in an INI file as QSettings
// writes it.
//
// The file is read and written as every file the programs write
// (file_output/): only a regular file, opened without waiting, at most 64 KiB,
// written whole through a temporary file; a link the user made to keep it
// elsewhere is followed as the kernel allows. QSettings itself only ever
// sees a private copy. What the file is decides, once, at the start:
// - missing, or holding the window's settings: read, and written at close
//   (other keys it holds kept);
// - holding no settings the window reads (other text, or more than 64 KiB):
//   moved aside to "quoravel.ini.unread" (or ".unread-2", ...) beside it and
//   a new one written at close; where it cannot be moved, or the name is a
//   link to it, it is left as it is and nothing is written;
// - a pipe, device, socket or folder, or a file the window may not read:
//   left as it is, never opened for writing.
// Whatever went amiss is said in one line on the error stream, once, and the
// window goes on with its defaults.
#include <QSize>
#include <QString>
#include <optional>

namespace quoravel {

// The worksheet dialog's choices and the folder its last PDF went to.
struct WorksheetSettings {
  QString days;        // the list of days, one a line
  bool answers = true;
  bool reference = false;
  bool names = true;
  bool colour = false;
  int perPage = 1;
  QString pdfFolder;   // empty: none yet
  bool operator==(const WorksheetSettings&) const = default;
};

struct WindowSettings {
  std::optional<QSize> size;  // the client's, in logical pixels
  double zoom = 1.0;
  bool barDotNumerals = false;
  bool readingGuide = false;  // the reading guide over the picture
  bool julianDates = false;   // Go to a day reads dates as Julian
  WorksheetSettings worksheet;
};

// The user's settings file (~/.config/Quoravel/quoravel.ini).
QString UserSettingsFile();

// The largest settings file read.
inline constexpr std::size_t kSettingsFileLimit = 64 * 1024;

class SettingsFile {
 public:
  explicit SettingsFile(QString path = {}) : path_(std::move(path)) {}
  const QString& path() const { return path_; }

  // What the file holds; each value it does not hold, or holds in no usable
  // form, is the default. Decides what Write does.
  WindowSettings Read();
  // Writes `settings` where Read found that it may.
  void Write(const WindowSettings& settings);

 private:
  // What Read found the file to be, for Write.
  enum class Found { NotRead, Writable, LeftAlone };

  QString path_;
  Found found_ = Found::NotRead;
};

}  // namespace quoravel
