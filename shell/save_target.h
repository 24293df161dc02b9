#pragma once
// "Save picture…": the file the user picks in a save dialog, and the
// picture written there as a PNG file without holding the window.
#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <functional>

class QWidget;

namespace quoravel {

// The chosen file's name, with ".png" added only where that cannot turn
// one file into another: to a name without a suffix that names nothing yet
// (not even a dangling link), never to a device, pipe, socket or any file
// that exists. Empty when the user cancels. Where the name with ".png"
// exists already, the user is asked before it is replaced.
QString AskSaveTarget(QWidget* parent, const QString& suggested);

// The name the picture is saved under for the name the user chose, by the
// rule above; nothing where the dialog would have to ask about replacing.
QString SaveTargetFor(const QString& chosen);

// Writes `picture` as a PNG file to `path` on a thread of its own, with a
// note and Cancel while it takes (file_write_job.h); a failure goes to
// `report` in the window's words.
void SavePictureAs(QWidget* window, const QImage& picture, const QString& path,
                   std::function<void(const QString& message)> report);

}  // namespace quoravel
