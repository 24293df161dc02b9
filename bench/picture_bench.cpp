// Frame cost of the gear-train picture at the main window's size, against
// the bare frame: a white RGB32 image created and copied once.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <cstring>

#include "calendar/calendar_round.h"
#include "calendar/date_serial.h"
#include "picture/scene.h"

namespace {

constexpr int kW = 984;
constexpr int kH = 651;

quoravel::CalendarState Day() {
  quoravel::CalendarState s;
  quoravel::SetCalendarDate(s, 2012, 12, 21);
  return s;
}

void BM_BareFrame(benchmark::State& state) {
  QImage shown(kW, kH, QImage::Format_RGB32);
  for (auto _ : state) {
    QImage image(kW, kH, QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 255));
    std::memcpy(shown.bits(), image.constBits(), static_cast<std::size_t>(image.sizeInBytes()));
    benchmark::DoNotOptimize(shown.bits());
  }
}
BENCHMARK(BM_BareFrame)->Unit(benchmark::kMillisecond);

void BM_Scene(benchmark::State& state) {
  quoravel::Scene scene;
  const quoravel::CalendarState day = Day();
  for (auto _ : state) {
    QImage image = scene.Render(day, kW, kH);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_Scene)->Unit(benchmark::kMillisecond);

// Eight sub-steps of a forward day step and the final picture of the next day.
void BM_DayStep(benchmark::State& state) {
  quoravel::Scene scene;
  const quoravel::CalendarState start = Day();
  for (auto _ : state) {
    quoravel::CalendarState s = start;
    for (int k = 0; k < 8; ++k) {
      s.GearAngle -= quoravel::kPi / 80.0;
      QImage image = scene.Render(s, kW, kH);
      benchmark::DoNotOptimize(image.constBits());
    }
    quoravel::SetCalendarDate(s, 2012, 12, 22);
    s.GearAngle = s.SavedGearAngle = start.GearAngle - 8 * (quoravel::kPi / 80.0);
    QImage image = scene.Render(s, kW, kH);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_DayStep)->Unit(benchmark::kMillisecond);

// One day step forward as the window makes it: eight sub-steps, then the
// date moves on (read-outs included) and the picture is drawn once more.
void SimulatedDayStep(quoravel::Scene& scene, quoravel::CalendarState& s) {
  for (int k = 0; k < 8; ++k) {
    s.GearAngle -= quoravel::kPi / 80.0;
    QImage image = scene.Render(s, kW, kH);
    benchmark::DoNotOptimize(image.constBits());
  }
  const quoravel::CivilDate next =
      quoravel::DecodeDate(quoravel::EncodeDate(s.CurYear, s.CurMonth, s.CurDay) + 1);
  s.CurYear = next.year;
  s.CurMonth = next.month;
  s.CurDay = next.day;
  quoravel::RecomputeCalendar(s);
  s.SavedGearAngle = s.GearAngle;
  QImage image = scene.Render(s, kW, kH);
  benchmark::DoNotOptimize(image.constBits());
}

// A day step of a running simulation: every iteration a new day, so the
// rotated labels are mostly new to the caches until the gear cycle repeats.
void BM_DayStepAdvancing(benchmark::State& state) {
  quoravel::Scene scene;
  quoravel::CalendarState s = Day();
  for (auto _ : state) SimulatedDayStep(scene, s);
}
BENCHMARK(BM_DayStepAdvancing)->Unit(benchmark::kMillisecond);

// The first 20 days of a simulation from a fresh scene: the day-sign ring
// takes new angles until it has turned once (20 days), the number ring until
// 260 days, so every label is rendered anew. One iteration is 20 day steps.
void BM_DayStepFirstTwentyDays(benchmark::State& state) {
  for (auto _ : state) {
    quoravel::Scene scene;
    quoravel::CalendarState s = Day();
    for (int day = 0; day < 20; ++day) SimulatedDayStep(scene, s);
  }
}
BENCHMARK(BM_DayStepFirstTwentyDays)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QFile font(QStringLiteral(":/TFONT"));
  if (font.open(QIODevice::ReadOnly)) QFontDatabase::addApplicationFontFromData(font.readAll());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
