#include "shell/entry_messages.h"

namespace quoravel {

namespace {

// The field's name as its label in the window says it.
QString FieldName(EntryField field) {
  switch (field) {
    case EntryField::Day: return QCoreApplication::translate("MainWindow", "Tag");
    case EntryField::Month: return QCoreApplication::translate("MainWindow", "Monat");
    case EntryField::Year: return QCoreApplication::translate("MainWindow", "Jahr");
  }
  return {};
}

}  // namespace

QString EntryMessages::Of(const EntryError& error) {
  const QString typed = QString::fromStdString(error.echoed());
  switch (error.problem()) {
    case EntryProblem::NotAWholeNumber:
      return tr("„%1“ im Feld %2 ist keine ganze Zahl: Tag, Monat und Jahr nehmen ganze Zahlen wie 21, 12 "
                "und 2012")
          .arg(typed, FieldName(error.field()));
    case EntryProblem::YearBeyondRange: {
      // Where the low 16 bits of the number typed make another year, the
      // message names both.
      const QString used = QString::number(error.used().value_or(0));
      if (typed.trimmed() == used) {
        return tr("Das Jahr %1 liegt nicht zwischen 1 und 9999; das Datum bleibt, wie es war").arg(used);
      }
      return tr("Das Jahr „%1“ steht für %2 und liegt damit nicht zwischen 1 und 9999; das Datum "
                "bleibt, wie es war")
          .arg(typed, used);
    }
  }
  return {};
}

}  // namespace quoravel
