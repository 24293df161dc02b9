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

// Loads the window's translation into `language` into the application, and
// Qt's own for its standard buttons and menus where the system has it.
// German, the window's own language, takes only Qt's.
void InstallTranslations(QCoreApplication& app, WindowLanguage language);

// Loads the translations the system's languages ask for into the
// application. Returns the language spoken.
WindowLanguage InstallTranslation(QCoreApplication& app);

}  // namespace quoravel
