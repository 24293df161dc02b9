// Watches a patch of the X screen and reports what a viewer saw there: how
// many distinct pictures followed each other and how long each one stayed.
//
//   screen_sampler X Y WIDTH HEIGHT SECONDS
//
// Prints "pictures N", "shortest_ms F" (over the pictures seen from start to
// end, the first and the last being cut by the sampling window) and
// "samples N", one per line.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fputs("usage: screen_sampler X Y WIDTH HEIGHT SECONDS\n", stderr);
    return 2;
  }
  QGuiApplication app(argc, argv);
  QScreen* screen = QGuiApplication::primaryScreen();
  const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
  const int w = std::atoi(argv[3]), h = std::atoi(argv[4]);
  const double seconds = std::atof(argv[5]);

  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const auto end = start + std::chrono::duration<double>(seconds);
  QImage last;
  std::vector<double> changes;  // times (ms) at which a new picture was first seen
  long samples = 0;
  for (auto now = Clock::now(); now < end; now = Clock::now()) {
    const QImage seen = screen->grabWindow(0, x, y, w, h).toImage();
    ++samples;
    if (seen != last) {
      changes.push_back(std::chrono::duration<double, std::milli>(now - start).count());
      last = seen;
    }
    // About a thousand looks a second: fine enough for pictures that stay
    // 16 ms, and the program and the X server keep the processor.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  double shortest = std::numeric_limits<double>::infinity();
  for (std::size_t i = 1; i + 1 < changes.size(); ++i) {
    shortest = std::min(shortest, changes[i + 1] - changes[i]);
  }
  std::printf("pictures %zu\nshortest_ms %.1f\nsamples %ld\ndurations_ms", changes.size(), shortest,
              samples);
  for (std::size_t i = 1; i + 1 < changes.size(); ++i) std::printf(" %.1f", changes[i + 1] - changes[i]);
  std::printf("\n");
  return 0;
}
