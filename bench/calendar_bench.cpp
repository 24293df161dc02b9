// One day's recomputation and Long Count text, as every date change and
// every repaint needs them.
#include <benchmark/benchmark.h>

#include "calendar/calendar_round.h"
#include "calendar/long_count.h"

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
