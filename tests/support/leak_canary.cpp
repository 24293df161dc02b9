// Loses 400 bytes on purpose inside a timer's callback, as a handler of the
// window could: the sanitizer run must report it under the project's leak
// suppressions, which may spare a library's caches but never a leak made
// in a callback that the library calls.
#include <QCoreApplication>
#include <QTimer>

namespace {

// Volatile, so the lost block is really allocated and really lost.
char* volatile gLost = nullptr;

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTimer::singleShot(0, &app, [] {
    gLost = new char[400];
    gLost = nullptr;
    QCoreApplication::quit();
  });
  return QCoreApplication::exec();
}
