// Runs the simulation for 10,000 days through the window's real handlers on
// the offscreen platform, and reports the process's memory along the way, so
// a leak per step shows as growth between the checkpoints.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <cstdlib>

#include "calendar/date_serial.h"
#include "picture/scene.h"
#include "shell/frame_clock.h"
#include "shell/main_window.h"
#include "tests/support/offscreen_environment.h"

namespace {

// A field of /proc/self/status in kB ("VmRSS", "VmHWM").
double StatusKb(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(field)) return line.mid(line.indexOf(':') + 1).trimmed().split(' ')[0].toDouble();
  }
  return 0;
}

// The soak measures memory, not pacing: sub-steps follow each other at once.
class UnpacedClock final : public quoravel::FrameClock {
 public:
  TimePoint Now() override { return std::chrono::steady_clock::now(); }
  void SleepUntil(TimePoint) override {}
};

void BM_SimulationSoak(benchmark::State& bench) {
  // QUORAVEL_SOAK_STEPS shortens the run when profiling.
  const int kSteps = qEnvironmentVariableIsSet("QUORAVEL_SOAK_STEPS")
                         ? qEnvironmentVariableIntValue("QUORAVEL_SOAK_STEPS")
                         : 10000;
  quoravel::CalendarState state;
  quoravel::Scene scene;
  quoravel::TForm1 form(state, scene);
  form.setErrorReporter([&bench](QWidget*, const QString& m) { bench.SkipWithError(qPrintable(m)); });
  form.setFrameClock(std::make_unique<UnpacedClock>());
  form.show();
  QApplication::processEvents();
  quoravel::SetCalendarDate(state, 2000, 1, 1);
  const double start = quoravel::EncodeDate(2000, 1, 1);

  for (auto _ : bench) {
    form.bsimulaClick();
    for (int i = 0; i < kSteps; ++i) {
      form.Timer1Timer();
      if (i == 999) bench.counters["rss_after_1000_kB"] = StatusKb("VmRSS");
      if (i == 4999) bench.counters["rss_after_5000_kB"] = StatusKb("VmRSS");
    }
    form.bsimulaClick();
  }
  bench.counters["rss_after_10000_kB"] = StatusKb("VmRSS");
  bench.counters["peak_rss_kB"] = StatusKb("VmHWM");
  const double reached = quoravel::EncodeDate(state.CurYear, state.CurMonth, state.CurDay);
  bench.counters["days_advanced"] = reached - start;
  if (reached - start != kSteps) bench.SkipWithError("the simulation did not advance exactly 10,000 days");
}
BENCHMARK(BM_SimulationSoak)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  quoravel::testing::UseOffscreenEnvironment();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
