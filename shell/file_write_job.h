#pragma once
// A file written on a thread of its own, so the window never waits for a
// disk, a pipe or a device: the window goes on answering while the bytes
// are made (a picture encoded, a worksheet drawn) and written. While that
// takes longer than a moment, a note over the window says what is written,
// shows how far it is and offers Cancel. The outcome comes back on the
// window's thread: a failure worded in the window's language, a cancel in
// silence. Written by file_output/file_write.h, with its rules.
#include <QByteArray>
#include <QString>
#include <functional>

#include "file_output/file_write.h"

class QWidget;

namespace quoravel {

struct FileWriteTask {
  QString path;
  // What the note says while the file is written ("Saving the picture…").
  QString note;
  // The bytes to write, made on the writing thread.
  std::function<QByteArray()> make;
  FileWriteRules rules;
  // The window's line for a failed write of `path`.
  std::function<QString(const FileWriteError& error)> wordFailure;
  // Shows a failure; called on the window's thread, never for a cancel.
  std::function<void(const QString& message)> report;
};

// Starts writing. The job belongs to `window`: should the window go first,
// the write is cancelled and waited for.
void StartFileWrite(QWidget* window, FileWriteTask task);

// How many writes are under way in the program.
int FileWritesRunning();

}  // namespace quoravel
