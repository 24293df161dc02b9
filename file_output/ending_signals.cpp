#include "file_output/ending_signals.h"

#include <signal.h>

#include <cerrno>

#include "file_output/leftovers.h"

namespace quoravel {
namespace {

constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGABRT, SIGBUS, SIGFPE, SIGUSR1,
                                  SIGSEGV, SIGUSR2, SIGPIPE,   SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU,
                                  SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS};

// Removes what is on record, then lets the signal end the program as it
// would have without this handler: held back while the handler runs, it is
// delivered again, now with its default action, when the handler returns.
void RemoveLeftoversThenEnd(int signal) {
  const int saved = errno;
  RemoveRecordedLeftovers();
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  ::sigaction(signal, &fallback, nullptr);
  ::raise(signal);
  errno = saved;
}

template <typename Each>
void ForEachEndingSignal(Each each) {
  for (const int signal : kEndingSignals) each(signal);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) each(signal);
}

bool HasDefaultAction(int signal) {
  struct sigaction current {};
  return ::sigaction(signal, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO) &&
         current.sa_handler == SIG_DFL;
}

}  // namespace

void RemoveLeftoversWhenSignalsEnd() {
  struct sigaction remove {};
  remove.sa_handler = RemoveLeftoversThenEnd;
  // One ending signal at a time: a second waits until the first has ended
  // the program.
  sigemptyset(&remove.sa_mask);
  ForEachEndingSignal([&](int signal) { sigaddset(&remove.sa_mask, signal); });
  ForEachEndingSignal([&](int signal) {
    if (HasDefaultAction(signal)) ::sigaction(signal, &remove, nullptr);
  });
}

void TreatWriteSignalsAsErrors() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGPIPE, &ignore, nullptr);
  ::sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace quoravel
