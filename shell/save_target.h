#pragma once
// Where "Save picture…" writes: the file the user picks in a save dialog.
#include <QCoreApplication>
#include <QString>

class QWidget;

namespace quoravel {

// The chosen file's name, with ".png" added when it has no suffix; empty
// when the user cancels.
QString AskSaveTarget(QWidget* parent, const QString& suggested);

}  // namespace quoravel
