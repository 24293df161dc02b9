/*
 * Holds a fixed table of famous days in date order, with the creation kept apart, and turns them
 * into menu text and a menu. Captions are stored untranslated and translated only when text is
 * made, in the "MainWindow" context. The menu adds one action per day that calls `show` with its
 * date, then a separator and the creation, which calls `creation` instead, because its year lies
 * before the first year the window shows.
 */
#include "shell/famous_days.h"

#include <QAction>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>

#include "picture/date_text.h"

namespace quoravel {

namespace {

// Exists only to give tr() the "MainWindow" context outside any QObject, so these strings share
// the window's translations.
class FamousDayWords {
  Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

// QT_TRANSLATE_NOOP only marks the captions for extraction; each stays German here until
// FamousDayText translates it at run time.
constexpr FamousDay kFamousDays[] = {
    {"8.12.14.8.15 13 Men 3 Zip", {292, 7, 6},
     QT_TRANSLATE_NOOP("MainWindow", "Tikal, Stele 29: die früheste Lange Zählung aus Tikal")},
    {"8.14.3.1.12 1 Eb 0 Yaxkin", {320, 9, 15},
     QT_TRANSLATE_NOOP("MainWindow", "Leidener Platte: ein Herrscher besteigt den Thron")},
    {"8.17.1.4.12 11 Eb 15 Mac", {378, 1, 14},
     QT_TRANSLATE_NOOP("MainWindow", "Siyaj K'ahk' kommt nach Tikal")},
    {"9.0.0.0.0 8 Ahau 13 Ceh", {435, 12, 9},
     QT_TRANSLATE_NOOP("MainWindow", "Das Ende des neunten Baktun")},
    {"9.9.2.4.8 5 Lamat 1 Mol", {615, 7, 27},
     QT_TRANSLATE_NOOP("MainWindow", "Pakal der Große besteigt in Palenque den Thron")},
    {"9.12.11.5.18 6 Eznab 11 Yax", {683, 8, 29},
     QT_TRANSLATE_NOOP("MainWindow", "Tod Pakals des Großen von Palenque")},
    {"9.13.17.15.12 5 Eb 15 Mac", {709, 10, 26},
     QT_TRANSLATE_NOOP("MainWindow", "Yaxchilán, Türsturz 24: das Blutopfer der Fürstin K'abal Xook")},
    {"9.15.6.14.6 6 Cimi 4 Tzec", {738, 5, 1},
     QT_TRANSLATE_NOOP("MainWindow", "Quiriguá besiegt Copán: Tod des Herrschers Waxaklajuun Ubaah K'awiil")},
    {"10.4.0.0.0 12 Ahau 3 Uo", {909, 1, 18},
     QT_TRANSLATE_NOOP("MainWindow", "Toniná, Monument 101: die letzte bekannte Lange Zählung")},
    {"13.0.0.0.0 4 Ahau 3 Kankin", {2012, 12, 21},
     QT_TRANSLATE_NOOP("MainWindow", "Das Ende des dreizehnten Baktun")},
    {"1.0.0.0.0.0 10 Ahau 13 Yaxkin", {4772, 10, 13},
     QT_TRANSLATE_NOOP("MainWindow", "Das erste Piktun, zwanzig Baktun nach der Schöpfung: bis kurz danach zählt "
                                     "der Tempel der Inschriften in Palenque")},
};

// Year -3113 is astronomical numbering; the creation stays out of kFamousDays so the menu can send
// it to its own callback.
constexpr FamousDay kCreation = {"13.0.0.0.0 4 Ahau 8 Cumku", {-3113, 8, 11},
                                 QT_TRANSLATE_NOOP("MainWindow", "Die Schöpfung: der Tag, an dem die Zählung begann")};

}  // namespace

std::span<const FamousDay> FamousDays() { return kFamousDays; }

const FamousDay& CreationDay() { return kCreation; }

QString FamousDayText(const FamousDay& day) {
  const QString caption = QCoreApplication::translate("MainWindow", day.caption);
  // The BC year is 1 - year, because astronomical year 0 is 1 BC: -3113 gives 3114.
  if (day.date.year < 1) {
    // Before year 1 the date is told as historians tell it: 3114 BC.
    return FamousDayWords::tr("%1 (%2 v. Chr., %3)").arg(caption).arg(1 - day.date.year).arg(
        QString::fromLatin1(day.inscribed));
  }
  return FamousDayWords::tr("%1 (%2, %3)")
      .arg(caption, ShortDateText(day.date.year, static_cast<int>(day.date.month), static_cast<int>(day.date.day),
                                  QLocale()),
           QString::fromLatin1(day.inscribed));
}

QString CreationRefusal() {
  return FamousDayWords::tr("Die Schöpfung, %1, war am 11. August 3114 v. Chr.; das Bild zeigt die Tage vom "
                            "1. Januar 1 bis zum 31. Dezember 9999")
      .arg(QString::fromLatin1(kCreation.inscribed));
}

QMenu* MakeFamousDaysMenu(QWidget* parent, const QString& title, std::function<void(const CivilDate&)> show,
                          std::function<void()> creation) {
  // The menu is parented to `parent`, which owns and deletes it; each connection has the menu as
  // its context, so the connection ends with the menu.
  auto* menu = new QMenu(title, parent);
  menu->setObjectName(QStringLiteral("famousDaysMenu"));
  for (const FamousDay& day : FamousDays()) {
    // Each action's lambda holds its own copy of the date and of `show`.
    QObject::connect(menu->addAction(FamousDayText(day)), &QAction::triggered, menu,
                     [show, date = day.date] { show(date); });
  }
  menu->addSeparator();
  QObject::connect(menu->addAction(FamousDayText(CreationDay())), &QAction::triggered, menu, std::move(creation));
  return menu;
}

}  // namespace quoravel
