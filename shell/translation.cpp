#include "shell/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quoravel {

WindowLanguage LanguageFor(const QStringList& uiLanguages) {
  for (const QString& name : uiLanguages) {
    switch (QLocale(name).language()) {
      case QLocale::German: return WindowLanguage::German;
      case QLocale::English: return WindowLanguage::English;
      case QLocale::Spanish: return WindowLanguage::Spanish;
      default: break;
    }
  }
  return WindowLanguage::English;
}

namespace {

void Install(QCoreApplication& app, const QString& file, const QString& folder = {}) {
  auto* translator = new QTranslator(&app);
  if (translator->load(file, folder)) {
    app.installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace

void InstallTranslations(QCoreApplication& app, WindowLanguage language) {
  switch (language) {
    case WindowLanguage::English: Install(app, QStringLiteral(":/i18n/quoravel_en.qm")); break;
    case WindowLanguage::Spanish:
      Install(app, QStringLiteral(":/i18n/quoravel_es.qm"));
      Install(app, QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
      break;
    case WindowLanguage::German:
      Install(app, QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
      break;
  }
}

WindowLanguage InstallTranslation(QCoreApplication& app) {
  const WindowLanguage language = LanguageFor(QLocale::system().uiLanguages());
  InstallTranslations(app, language);
  return language;
}

}  // namespace quoravel
