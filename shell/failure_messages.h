#pragma once
// What the window says when a handler fails, in its language: the failures
// whose kind it knows are worded here; any other keeps its own text.
#include <QCoreApplication>
#include <QString>
#include <exception>

namespace quoravel {

class PngWriteError;

class FailureMessages {
  Q_DECLARE_TR_FUNCTIONS(FailureMessages)

public:
  // "Save picture…" could not write `path`: one line with the reason.
  static QString SaveFailed(const PngWriteError& error, const QString& path);
  // A failure that escaped a handler.
  static QString Of(const std::exception& failure);
};

}  // namespace quoravel
