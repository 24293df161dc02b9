/*
 * Reads and writes the window's settings file through a private copy of its bytes, so QSettings
 * never opens the user's file. `Read` reads the file within a size limit and parses the copy. It
 * then sets `found_` to say whether `Write` may touch the file later. A file holding none of the
 * window's keys is moved aside, unless it is a link. `Write` writes only while `found_` is
 * Writable: it rereads the file, starts from its current contents while they are still the
 * window's, sets every value on the copy and hands the copy's bytes to `WriteFile`.
 */
#include "shell/window_settings.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "file_output/file_write.h"
#include "file_output/regular_file_read.h"
#include "messages/echoed_text.h"
#include "messages/typed_text.h"

namespace quoravel {

namespace {

constexpr char kSize[] = "window/size";
constexpr char kZoom[] = "view/zoom";
constexpr char kBarDotNumerals[] = "view/barDotNumerals";
constexpr char kReadingGuide[] = "view/readingGuide";
constexpr char kJulianDates[] = "goToDay/julian";
constexpr char kWorksheetDays[] = "worksheet/days";
constexpr char kWorksheetAnswers[] = "worksheet/answers";
constexpr char kWorksheetReference[] = "worksheet/reference";
constexpr char kWorksheetNames[] = "worksheet/names";
constexpr char kWorksheetColour[] = "worksheet/colour";
constexpr char kWorksheetPerPage[] = "worksheet/perPage";
constexpr char kWorksheetPdfFolder[] = "worksheet/pdfFolder";
// Only these five keys make a file the window's. A file holding worksheet keys alone counts as
// holding no settings the window reads.
constexpr const char* kOurKeys[] = {kSize, kZoom, kBarDotNumerals, kReadingGuide, kJulianDates};

std::string Local(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Each message is one line on standard error, after the program's name.
void Say(const std::string& line) { std::fprintf(stderr, "quoravel: %s\n", MessageLine(line).c_str()); }

std::string TheFile(const QString& path) { return "the settings file " + Quoted(Local(path)); }

// Where the private copy lives: in memory where the system has a folder
// for that (its syncs cost nothing), else where temporary files go.
QString CopyFolderTemplate() {
  // /dev/shm is used only when it is a writable directory. QTemporaryDir fills in the XXXXXX to
  // make the folder's name unique.
  const QFileInfo shared(QStringLiteral("/dev/shm"));
  const QString base = shared.isDir() && shared.isWritable() ? shared.filePath() : QDir::tempPath();
  return base + QStringLiteral("/quoravel-settings-XXXXXX");
}

// QSettings over a private copy of the file's bytes: it never opens the
// user's file, and what it writes comes back as bytes.
class IniCopy {
 public:
  // If the folder cannot be made, or not every byte is written, `settings_` stays empty and
  // `usable()` is false. `settings()`, `HoldsOurSettings` and `Bytes` dereference `settings_`, so
  // callers check `usable()` first.
  explicit IniCopy(const std::string& bytes) : folder_(CopyFolderTemplate()) {
    if (!folder_.isValid()) return;
    QFile copy(folder_.filePath(QStringLiteral("copy.ini")));
    if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
      return;
    }
    copy.close();
    settings_.emplace(copy.fileName(), QSettings::IniFormat);
  }

  bool usable() const { return settings_.has_value(); }
  QSettings& settings() { return *settings_; }

  // Whether it holds settings the window reads: parsed without a fault,
  // with at least one of the window's keys, or nothing at all.
  bool HoldsOurSettings(const std::string& bytes) {
    if (settings_->status() != QSettings::NoError) return false;
    for (const char* key : kOurKeys) {
      if (settings_->contains(QLatin1String(key))) return true;
    }
    // An empty or whitespace-only file also counts as the window's. For example "\n\n" has no
    // other character, so it gives true and the file is rewritten rather than moved aside.
    return bytes.find_first_not_of(" \t\r\n") == std::string::npos;
  }

  // What QSettings writes for the copy, or nothing when it could not.
  std::optional<std::string> Bytes() {
    // `sync` writes the values into the copy, and the status check after it catches a failed
    // write. Rereading the copy returns exactly what QSettings wrote.
    settings_->sync();
    if (settings_->status() != QSettings::NoError) return std::nullopt;
    QFile copy(settings_->fileName());
    if (!copy.open(QIODevice::ReadOnly)) return std::nullopt;
    return copy.readAll().toStdString();
  }

 private:
  QTemporaryDir folder_;
  std::optional<QSettings> settings_;
};

WindowSettings ValuesOf(const QSettings& settings) {
  WindowSettings read;
  // A size with a zero or negative side is dropped, and `read.size` keeps its default.
  if (const QSize size = settings.value(kSize).toSize(); size.isValid() && !size.isEmpty()) read.size = size;
  bool isNumber = false;
  // The zoom must parse as a number, be finite and be above zero. "abc", "inf", 0 and -1 all keep
  // the default.
  if (const double zoom = settings.value(kZoom).toDouble(&isNumber); isNumber && std::isfinite(zoom) && zoom > 0.0) {
    read.zoom = zoom;
  }
  // Only what the window writes turns the numerals on.
  read.barDotNumerals = settings.value(kBarDotNumerals).toString() == QLatin1String("true");
  read.readingGuide = settings.value(kReadingGuide).toString() == QLatin1String("true");
  read.julianDates = settings.value(kJulianDates).toString() == QLatin1String("true");
  WorksheetSettings& sheet = read.worksheet;
  sheet.days = settings.value(kWorksheetDays).toString();
  // Only the exact texts "true" and "false" count. A missing key or "yes" keeps the default
  // already held in the WorksheetSettings.
  const auto flag = [&](const char* key, bool otherwise) {
    const QString text = settings.value(key).toString();
    return text == QLatin1String("true") ? true : text == QLatin1String("false") ? false : otherwise;
  };
  sheet.answers = flag(kWorksheetAnswers, sheet.answers);
  sheet.reference = flag(kWorksheetReference, sheet.reference);
  sheet.names = flag(kWorksheetNames, sheet.names);
  sheet.colour = flag(kWorksheetColour, sheet.colour);
  // A missing or non-numeric value gives 0 from `toInt`, so only 2 or 4 replace the default; 3
  // keeps it.
  if (const int perPage = settings.value(kWorksheetPerPage).toInt(); perPage == 2 || perPage == 4) sheet.perPage = perPage;
  sheet.pdfFolder = settings.value(kWorksheetPdfFolder).toString();
  return read;
}

bool IsLink(const QString& path) {
  struct stat named {};
  // `lstat` looks at the name itself, not at what a link points to.
  return ::lstat(Local(path).c_str(), &named) == 0 && S_ISLNK(named.st_mode);
}

// Moves the file aside to NAME.unread, or .unread-2 and on where that is
// taken, never over another file; the name it now has, or nothing with
// errno set.
std::optional<std::string> MoveAside(const QString& path) {
  const std::string from = Local(path);
  for (int n = 1; n <= 99; ++n) {
    // n = 1 gives NAME.unread, n = 2 gives NAME.unread-2, and so on up to NAME.unread-99. When all
    // are taken, nothing is returned and errno is still EEXIST.
    const std::string aside = from + ".unread" + (n == 1 ? "" : "-" + std::to_string(n));
    // RENAME_NOREPLACE fails with EEXIST rather than replacing a file. Any other error ends the
    // search at once, and its errno is left for the caller's message.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

// With no '/', `rfind` gives npos, npos + 1 wraps to 0, and the whole path is returned.
std::string BaseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

QString UserSettingsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Quoravel/quoravel.ini");
}

WindowSettings SettingsFile::Read() {
  // Set first, so every return that does not set Writable leaves the file unwritten for the whole
  // run.
  found_ = Found::LeftAlone;
  const RegularFileRead read = ReadRegularFile(Local(path_), kSettingsFileLimit);
  switch (read.outcome) {
    case RegularFileRead::Outcome::Missing:
      found_ = Found::Writable;
      return {};
    case RegularFileRead::Outcome::NotAFile:
      Say(TheFile(path_) + " is a " + read.kind + ", not a file; the window neither reads nor writes it");
      return {};
    case RegularFileRead::Outcome::Unreadable:
      Say(TheFile(path_) + " cannot be read (" + std::strerror(read.systemError) +
          "); the window starts without it and leaves it as it is");
      return {};
    case RegularFileRead::Outcome::Read:
    // A file over the limit is not parsed. It goes on below like a file with no settings the
    // window reads: left alone if it is a link, else moved aside.
    case RegularFileRead::Outcome::TooLarge:
      break;
  }
  if (read.outcome == RegularFileRead::Outcome::Read) {
    IniCopy copy(read.bytes);
    if (!copy.usable()) {
      Say(TheFile(path_) + " could not be read: no private copy could be made; the window leaves it as it is");
      return {};
    }
    if (copy.HoldsOurSettings(read.bytes)) {
      found_ = Found::Writable;
      return ValuesOf(copy.settings());
    }
  }
  // No settings the window reads: never rewritten.
  if (IsLink(path_)) {
    Say(TheFile(path_) + " leads to a file that holds no settings the window reads; it is left as it is " +
        "and no settings are written");
    return {};
  }
  // Once the file is moved, its name is free, so Writable lets `Write` make a new file there.
  if (const auto aside = MoveAside(path_)) {
    found_ = Found::Writable;
    Say(TheFile(path_) + " held no settings the window reads; it was moved to " + Quoted(BaseName(*aside)) +
        " beside it, and the window starts with its defaults");
    return {};
  }
  Say(TheFile(path_) + " holds no settings the window reads and cannot be moved aside (" + std::strerror(errno) +
      "); it is left as it is and no settings are written");
  return {};
}

void SettingsFile::Write(const WindowSettings& settings) {
  // An empty path also turns writing off.
  if (path_.isEmpty() || found_ != Found::Writable) return;
  // What the file holds now is kept, where it is still the window's.
  const RegularFileRead now = ReadRegularFile(Local(path_), kSettingsFileLimit);
  const bool missing = now.outcome == RegularFileRead::Outcome::Missing;
  // A missing file starts from an empty copy. Otherwise the current bytes are the start, so keys
  // the window does not set stay as they are.
  IniCopy copy(missing ? std::string() : now.bytes);
  // The file is read again because it may have changed since `Read`. If it is now too large,
  // unreadable, not a file, or no longer the window's, nothing is written.
  if (!missing && !(now.outcome == RegularFileRead::Outcome::Read && copy.usable() && copy.HoldsOurSettings(now.bytes))) {
    Say(TheFile(path_) + " changed while the window ran and holds no settings it reads now; it is left as it is " +
        "and the settings were not written");
    return;
  }
  std::optional<std::string> bytes;
  if (copy.usable()) {
    // The size is set only when known, and the PDF folder only when non-empty. Otherwise a value
    // already in the copy is kept.
    if (settings.size) copy.settings().setValue(kSize, *settings.size);
    copy.settings().setValue(kZoom, settings.zoom);
    copy.settings().setValue(kBarDotNumerals, settings.barDotNumerals);
    copy.settings().setValue(kReadingGuide, settings.readingGuide);
    copy.settings().setValue(kJulianDates, settings.julianDates);
    const WorksheetSettings& sheet = settings.worksheet;
    copy.settings().setValue(kWorksheetDays, sheet.days);
    copy.settings().setValue(kWorksheetAnswers, sheet.answers);
    copy.settings().setValue(kWorksheetReference, sheet.reference);
    copy.settings().setValue(kWorksheetNames, sheet.names);
    copy.settings().setValue(kWorksheetColour, sheet.colour);
    copy.settings().setValue(kWorksheetPerPage, sheet.perPage);
    if (!sheet.pdfFolder.isEmpty()) copy.settings().setValue(kWorksheetPdfFolder, sheet.pdfFolder);
    bytes = copy.Bytes();
  }
  if (!bytes) {
    Say("the settings were not written to " + Quoted(Local(path_)) + ": no private copy could be made");
    return;
  }
  // The folder of a first run's file is made as QSettings would make it.
  if (missing) QDir().mkpath(QFileInfo(path_).absolutePath());
  FileWriteRules rules;
  rules.regularFilesOnly = true;
  try {
    // A failure surfaces as a FileWriteError. It is reported below and not passed on, so a failed
    // save never stops the caller.
    WriteFile(Local(path_), *bytes, rules);
  } catch (const FileWriteError& e) {
    // The writer's own line, "cannot write 'NAME': reason", with what it means here.
    Say(std::string(e.what()) + "; the settings were not written");
  }
}

}  // namespace quoravel
