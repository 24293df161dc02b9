#pragma once
// Waiting in a window test for the files the window writes on threads of
// their own, and for what they report back.
#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

#include "shell/file_write_job.h"

namespace quoravel {

// Runs the event loop until no write is under way (or 20 s have passed),
// then once more for the failure a write reports. Whether all ended.
inline bool WaitForFileWrites() {
  QElapsedTimer waited;
  waited.start();
  while (FileWritesRunning() > 0 && waited.elapsed() < 20000) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  QApplication::processEvents();
  return FileWritesRunning() == 0;
}

}  // namespace quoravel
