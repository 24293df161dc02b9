// Frame cost of the gear-train picture at the main window's size, against
// the bare frame: a white RGB32 image created and copied once; the day step
// at the pixel ratios and full-screen scales a window meets, zoomed in, and
// the window's refresh when nothing has changed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>
#include <QImage>
#include <cstring>
#include <memory>
#include <optional>

#include "calendar/calendar_round.h"
#include "calendar/day_step.h"
#include "picture/glyph_font.h"
#include "picture/picture_fit.h"
#include "picture/scene.h"
#include "shell/main_window.h"
#include "shell/picture_view.h"

namespace {

constexpr int kW = 984;
constexpr int kH = 651;

quoravel::CalendarState Day() {
  quoravel::CalendarState s;
  quoravel::SetCalendarDate(s, 2012, 12, 21);
  return s;
}

// The whole picture, or only the part `visible` of it (device pixels).
void Draw(quoravel::Scene& scene, const quoravel::CalendarState& s, qreal ratio = 1.0,
          std::optional<QRect> visible = std::nullopt) {
  QImage image = visible ? scene.Render(s, kW, kH, ratio, *visible) : scene.Render(s, kW, kH, ratio);
  benchmark::DoNotOptimize(image.constBits());
}

// A day step forward as the window makes it: eight sub-steps, then the date
// moves on (read-outs included) and the picture is drawn once more.
void DrawDayStep(quoravel::Scene& scene, quoravel::CalendarState& s, qreal ratio = 1.0,
                 std::optional<QRect> visible = std::nullopt) {
  quoravel::DayStep(s, quoravel::StepDirection::Forward, [&](int) { Draw(scene, s, ratio, visible); });
  Draw(scene, s, ratio, visible);
}

// The picture's box in a full-screen window: the screen less the control
// strip's 54 pixels.
constexpr int kStripHeight = 54;
double FullScreenScale(int width, int height) {
  return quoravel::FitPicture(quoravel::kPictureSize, QSize(width, height - kStripHeight), 1.0).scale;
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
  Draw(scene, day);
  for (auto _ : state) Draw(scene, day);
}
BENCHMARK(BM_Scene)->Unit(benchmark::kMillisecond);

// Nine warm frames: the same step from the same day, so every label is kept.
// The argument is the pixel ratio in percent: the window on a screen of
// ratio 2 (or at twice its size) draws four times the pixels.
void DayStepAt(benchmark::State& state, qreal ratio) {
  quoravel::Scene scene;
  const quoravel::CalendarState start = Day();
  quoravel::CalendarState s = start;
  DrawDayStep(scene, s, ratio);
  for (auto _ : state) {
    s = start;
    DrawDayStep(scene, s, ratio);
  }
  state.counters["scale"] = ratio;
}

void BM_DayStep(benchmark::State& state) { DayStepAt(state, static_cast<qreal>(state.range(0)) / 100.0); }
BENCHMARK(BM_DayStep)->ArgName("ratio_percent")->Arg(100)->Arg(125)->Arg(150)->Arg(200)->Arg(300)
    ->Unit(benchmark::kMillisecond);

// The picture fitted to a full screen: a scale that is never whole.
void BM_DayStepFullScreen(benchmark::State& state) {
  DayStepAt(state, FullScreenScale(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
}
BENCHMARK(BM_DayStepFullScreen)->ArgNames({"width", "height"})->Args({1920, 1080})->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond);

// Four zoom steps in (1.25 each) on a full screen: only the box's part of
// the picture is drawn, about the mesh of the gears.
void BM_DayStepZoomed(benchmark::State& state) {
  const QSize box(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)) - kStripHeight);
  const quoravel::SceneLayout layout = quoravel::SceneLayoutOf(kW, kH);
  const quoravel::PixelPoint mesh = quoravel::MeshOf(layout);
  const quoravel::PictureFit fit =
      quoravel::FitPicture(quoravel::kPictureSize, box, 1.0, 1.25 * 1.25 * 1.25 * 1.25, QPointF(mesh.x, mesh.y));
  quoravel::Scene scene;
  const quoravel::CalendarState start = Day();
  quoravel::CalendarState s = start;
  DrawDayStep(scene, s, fit.scale, fit.visible);
  for (auto _ : state) {
    s = start;
    DrawDayStep(scene, s, fit.scale, fit.visible);
  }
  state.counters["scale"] = fit.scale;
}
BENCHMARK(BM_DayStepZoomed)->ArgNames({"width", "height"})->Args({1920, 1080})->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond);

// The window's refresh tick when nothing has changed: the kept picture is
// shown again, nothing is drawn anew.
void BM_RefreshUnchanged(benchmark::State& state) {
  quoravel::CalendarState calendar;
  quoravel::Scene scene;
  quoravel::MainWindow form(calendar, scene);
  form.show();
  QApplication::processEvents();
  const auto* view = form.findChild<quoravel::PictureView*>();
  auto* refresh = form.findChild<QTimer*>(QStringLiteral("Timer2"));
  const int renders = view->Renders();
  for (auto _ : state) QMetaObject::invokeMethod(refresh, "timeout");
  state.counters["renders"] = view->Renders() - renders;
}
BENCHMARK(BM_RefreshUnchanged)->Unit(benchmark::kMillisecond);

// The first day step of a fresh scene: every rotated label is rendered
// anew, at pixel ratio 1 and on a 3840 x 2160 full screen.
void BM_DayStepCold(benchmark::State& state) {
  const qreal ratio = state.range(0) == 1 ? FullScreenScale(3840, 2160) : 1.0;
  for (auto _ : state) {
    quoravel::Scene scene;
    quoravel::CalendarState s = Day();
    DrawDayStep(scene, s, ratio);
  }
  state.counters["scale"] = ratio;
}
BENCHMARK(BM_DayStepCold)->ArgName("full_screen_4k")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Steps of a running simulation: a new day each time, so the rotated labels
// are new to the cache until the rings have been through their angles; at
// pixel ratio 1 and on a 3840 x 2160 full screen.
void BM_DayStepAdvancing(benchmark::State& state) {
  const qreal ratio = state.range(0) == 1 ? FullScreenScale(3840, 2160) : 1.0;
  quoravel::Scene scene;
  quoravel::CalendarState s = Day();
  for (auto _ : state) DrawDayStep(scene, s, ratio);
  state.counters["labels_rendered"] = static_cast<double>(scene.Labels().rendered());
  state.counters["label_cache_kB"] = static_cast<double>(scene.Labels().bytes()) / 1024.0;
  state.counters["labels_kept"] = static_cast<double>(scene.Labels().count());
}
BENCHMARK(BM_DayStepAdvancing)->ArgName("full_screen_4k")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(400);

// The first twenty days of a simulation started on a 3840 x 2160 full
// screen: the day-sign ring turns through all its angles once, so every
// turned label is new.
void BM_FirstTwentyDaysFullScreen4K(benchmark::State& state) {
  const qreal ratio = FullScreenScale(3840, 2160);
  for (auto _ : state) {
    quoravel::Scene scene;
    quoravel::CalendarState s = Day();
    for (int day = 0; day < 20; ++day) DrawDayStep(scene, s, ratio);
  }
}
BENCHMARK(BM_FirstTwentyDaysFullScreen4K)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const quoravel::ScopedGlyphFont font;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
