#include "shell/window_settings.h"

#include <QSettings>
#include <QStandardPaths>
#include <cmath>
#include <cstdio>

namespace quoravel {

namespace {

constexpr char kSize[] = "window/size";
constexpr char kZoom[] = "view/zoom";
constexpr char kBarDotNumerals[] = "view/barDotNumerals";
constexpr char kReadingGuide[] = "view/readingGuide";

void SayFailed(const char* what, const QSettings& settings) {
  const char* why = settings.status() == QSettings::FormatError ? "holds no settings in the form the window reads"
                                                                   : "is out of reach";
  std::fprintf(stderr, "quoravel: the settings file %s %s and was not %s; the window goes on without it\n",
               qPrintable(settings.fileName()), why, what);
}

}  // namespace

QString UserSettingsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Quoravel/quoravel.ini");
}

WindowSettings ReadWindowSettings(const QString& file) {
  WindowSettings read;
  QSettings settings(file, QSettings::IniFormat);
  const QVariant size = settings.value(kSize), zoom = settings.value(kZoom),
                 numerals = settings.value(kBarDotNumerals);
  if (settings.status() != QSettings::NoError) {
    SayFailed("read", settings);
    return read;
  }
  if (const QSize asSize = size.toSize(); asSize.isValid() && !asSize.isEmpty()) read.size = asSize;
  bool isNumber = false;
  if (const double asZoom = zoom.toDouble(&isNumber); isNumber && std::isfinite(asZoom) && asZoom > 0.0) {
    read.zoom = asZoom;
  }
  // Only what the window writes turns the numerals on.
  read.barDotNumerals = numerals.toString() == QLatin1String("true");
  read.readingGuide = settings.value(kReadingGuide).toString() == QLatin1String("true");
  return read;
}

void WriteWindowSettings(const QString& file, const WindowSettings& settings) {
  QSettings written(file, QSettings::IniFormat);
  if (settings.size) written.setValue(kSize, *settings.size);
  written.setValue(kZoom, settings.zoom);
  written.setValue(kBarDotNumerals, settings.barDotNumerals);
  written.setValue(kReadingGuide, settings.readingGuide);
  written.sync();
  if (written.status() != QSettings::NoError) SayFailed("written", written);
}

}  // namespace quoravel
