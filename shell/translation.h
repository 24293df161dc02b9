#pragma once
// The language the window speaks. It is written in German; English and
// Spanish translations travel with it. The first of the user's languages
// that is one of these three is spoken; any other language gets English.
#include <QStringList>

class QCoreApplication;

namespace quoravel {

enum class WindowLanguage { German, English, Spanish };

// From the user's interface languages, most wanted first ("es-MX", "es", ...).
WindowLanguage LanguageFor(const QStringList& uiLanguages);

// Loads the translation the system's languages ask for into the
// application. Returns the language spoken.
WindowLanguage InstallTranslation(QCoreApplication& app);

}  // namespace quoravel
