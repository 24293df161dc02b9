#include "shell/translation.h"

#include <QCoreApplication>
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

WindowLanguage InstallTranslation(QCoreApplication& app) {
  const WindowLanguage language = LanguageFor(QLocale::system().uiLanguages());
  const char* file = language == WindowLanguage::English   ? ":/i18n/quoravel_en.qm"
                     : language == WindowLanguage::Spanish ? ":/i18n/quoravel_es.qm"
                                                           : nullptr;
  if (file != nullptr) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QString::fromLatin1(file))) app.installTranslator(translator);
  }
  return language;
}

}  // namespace quoravel
