#pragma once
// What the window says when a typed date is refused, in its language.
#include <QCoreApplication>
#include <QString>

#include "calendar/entry_conversion.h"

namespace quoravel {

class EntryMessages {
  Q_DECLARE_TR_FUNCTIONS(EntryMessages)

public:
  // One line: what was wrong, in which field, and what is accepted.
  static QString Of(const EntryError& error);
};

}  // namespace quoravel
