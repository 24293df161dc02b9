// One day's recomputation and Long Count text, as every date change and
// every repaint needs them.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "calendar/calendar_round.h"
#include "calendar/long_count.h"
#include "calendar/moon.h"

namespace {

void BM_RecomputeAndLongCount(benchmark::State& bench) {
  quoravel::CalendarState state;
  quoravel::SetCalendarDate(state, 2012, 12, 21);
  for (auto _ : bench) {
    quoravel::RecomputeCalendar(state);
    quoravel::LongCountDigits digits;
    std::string text = quoravel::LongCountText(state.JulianDate, digits);
    benchmark::DoNotOptimize(text);
    benchmark::DoNotOptimize(state);
  }
}
BENCHMARK(BM_RecomputeAndLongCount);

}  // namespace

namespace {

const std::string kWholeTable = std::string(QUORAVEL_CLI_PATH) + " table 0001-01-01 9999-12-31";

// The whole range through the command-line companion, output discarded.
void BM_CliTableWholeRange(benchmark::State& bench) {
  const std::string command = kWholeTable + " > /dev/null";
  for (auto _ : bench) {
    if (std::system(command.c_str()) != 0) bench.SkipWithError("quoravel-cli table failed");
  }
}
BENCHMARK(BM_CliTableWholeRange)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The yardstick for the one above: cat copying the same bytes, already
// written to a file (and so in the page cache), to /dev/null.
void BM_CatWholeTable(benchmark::State& bench) {
  const std::string file =
      (std::filesystem::temp_directory_path() / "quoravel-bench-table.csv").string();
  if (std::system((kWholeTable + " > '" + file + "'").c_str()) != 0) {
    bench.SkipWithError("quoravel-cli table failed");
    return;
  }
  const std::string command = "cat '" + file + "' > /dev/null";
  for (auto _ : bench) {
    if (std::system(command.c_str()) != 0) bench.SkipWithError("cat failed");
  }
  std::filesystem::remove(file);
}
BENCHMARK(BM_CatWholeTable)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace

namespace {

// The last new moon before an instant, near the present and at the day zero
// of the largest correlation quoravel-cli takes, where Delta T and the
// polynomials have drifted by many days: the search starts near its answer.
void BM_LastNewMoon(benchmark::State& bench) {
  const double instant = static_cast<double>(bench.range(0)) + 0.25;
  for (auto _ : bench) benchmark::DoNotOptimize(quoravel::LastNewMoonBefore(instant));
}
BENCHMARK(BM_LastNewMoon)->Arg(2456283)->Arg(2147483647);

}  // namespace
