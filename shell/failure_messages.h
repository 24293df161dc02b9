#pragma once
// What the window says when a handler fails, in its language: the failures
// whose kind it knows are worded here; any other keeps its own text. A name
// from outside (a file's) is echoed as every message echoes it
// (messages/echoed_text.h).
#include <QCoreApplication>
#include <QString>
#include <exception>

namespace quoravel {

class FileWriteError;

class FailureMessages {
  Q_DECLARE_TR_FUNCTIONS(FailureMessages)

public:
  // "Save picture…" could not write `path`: one line with the reason.
  static QString SaveFailed(const FileWriteError& error, const QString& path);
  // The worksheet could not be written to the PDF file `path`.
  static QString PrintFailed(const FileWriteError& error, const QString& path);
  // Why a file was not written, in the window's words.
  static QString WriteReason(const FileWriteError& error);
  // `text` from outside as a message repeats it: escaped and cut short.
  static QString Echoed(const QString& text);
  // That no installed font draws the read-outs.
  static QString NoReadOutFont();
  // A failure that escaped a handler.
  static QString Of(const std::exception& failure);
};

}  // namespace quoravel
