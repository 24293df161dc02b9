// A long simulation through the window's real handlers, with the day steps
// unpaced: once every label the rings can show has been drawn, no label is
// drawn anew and the memory the window holds levels off, near what the idle
// window holds. On a screen of pixel ratio r the labels and the pictures
// take r * r times the bytes, and so may the window.
#include <QFile>

#include "tests/shell/window_fixture.h"

namespace quoravel {
namespace {

// Resident memory of this process in kB.
long ResidentKb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ')[0].toLong();
  }
  return -1;
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer keeps freed memory in quarantine, so resident memory says
// nothing there; the run still walks every handler under its checks.
constexpr bool kMemoryIsMeaningful = false;
constexpr int kWarmUpDays = 100, kSoakDays = 200;
#else
constexpr bool kMemoryIsMeaningful = true;
constexpr int kWarmUpDays = 500, kSoakDays = 1000;
#endif
// After about 400 days every ring label has been drawn once.
constexpr int kEveryLabelDrawnBy = 400;

using Soak = WindowTest;

TEST_F(Soak, ALongSimulationHoldsItsMemory) {
  Accept(1, 1, 2000);
  const long idleKb = ResidentKb();
  ASSERT_GT(idleKb, 0);
  SimulateButton()->click();
  for (int day = 0; day < kWarmUpDays; ++day) Tick();
  const long warmKb = ResidentKb();
  const qint64 warmLabels = scene.Labels().rendered();
  for (int day = 0; day < kSoakDays; ++day) Tick();
  const long soakedKb = ResidentKb();
  const qint64 soakedLabels = scene.Labels().rendered();
  SimulateButton()->click();
  const qreal ratio = View()->devicePixelRatioF();

  EXPECT_EQ(EncodeDate(state.CurYear, state.CurMonth, state.CurDay) - EncodeDate(2000, 1, 1),
            kWarmUpDays + kSoakDays);
  EXPECT_TRUE(Errors().isEmpty());
  std::printf("memory at pixel ratio %g: %ld kB idle, %ld kB after %d days, %ld kB after %d more; "
              "%lld labels drawn, %lld of them after the first %d days\n",
              ratio, idleKb, warmKb, kWarmUpDays, soakedKb, kSoakDays, static_cast<long long>(soakedLabels),
              static_cast<long long>(soakedLabels - warmLabels), kWarmUpDays);
  if (kWarmUpDays >= kEveryLabelDrawnBy) {
    EXPECT_EQ(soakedLabels, warmLabels) << "labels drawn anew: the cache is too small for this ratio";
  }
  if (kMemoryIsMeaningful) {
    EXPECT_LE(soakedKb - idleKb, 20 * 1024 * ratio * ratio) << "more than 20 MB (times the ratio squared) above the idle window";
    EXPECT_LE(soakedKb - warmKb, 1024) << "still growing once every label is drawn";
  }
}

}  // namespace
}  // namespace quoravel
