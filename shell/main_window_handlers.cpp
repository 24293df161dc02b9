// The handlers behind the control strip, the two timers and the picture.
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "calendar/date_clamp.h"
#include "calendar/date_serial.h"
#include "calendar/entry_conversion.h"
#include "picture/scene.h"
#include "shell/glyph_font.h"
#include "shell/main_window.h"
#include "shell/paint_box.h"

namespace quoravel {

namespace {

constexpr int kSubSteps = 8;
constexpr long double kPiLong = 3.141592653589793238462643383279502884L;

std::int32_t ReadEntry(const QLineEdit* edit) {
  return ParseEntryInteger(edit->text().toStdString());
}

}  // namespace

void TForm1::FormActivate() {
  activated_ = true;
  EnsureGlyphFont();
  state_.JulianOffset = ComputeJulianOffset();
  const CivilDate today = DecodeDate(quoravel::Date());
  SetCalendarDate(state_, today.year, today.month, today.day);
  WriteDateFields();
  Edit3->setFocus(Qt::OtherFocusReason);
}

void TForm1::PaintBox1Paint(QObject*) {
  EnsureActivated();
  PaintBox1->showFrame(
      scene_.Render(state_, PaintBox1->width(), PaintBox1->height(), PaintBox1->devicePixelRatioF()));
}

void TForm1::Timer1Timer() {
  btagplusClick(btagplus);
}

void TForm1::bsimulaClick() {
  if (Timer1->isActive()) {
    Timer1->stop();
  } else {
    Timer1->start();
  }
  bsimula->setText(Timer1->isActive() ? QStringLiteral("Stop") : QStringLiteral("Simulation"));
}

void TForm1::btagplusClick(QObject* sender) {
  EnsureActivated();
  const int d = sender == btagplus ? -1 : +1;
  const CivilDate current{state_.CurYear, state_.CurMonth, state_.CurDay};
  if ((d == +1 && current == CivilDate{1, 1, 1}) || (d == -1 && current == CivilDate{9999, 12, 31}))
    return;

  Timer2->stop();
  state_.SavedGearAngle = state_.GearAngle;
  for (int i = 0; i < kSubSteps; ++i) {
    state_.GearAngle = static_cast<double>(state_.GearAngle + d * (kPiLong / 80));
    PaintBox1Paint(sender);
  }
  const CivilDate next = DecodeDate(EncodeDate(current.year, current.month, current.day) - d);
  state_.CurYear = next.year;
  state_.CurMonth = next.month;
  state_.CurDay = next.day;
  RecomputeCalendar(state_);
  state_.SavedGearAngle = state_.GearAngle;
  WriteDateFields();
  PaintBox1Paint(sender);
  Timer2->start();
}

void TForm1::bdatumClick() {
  EnsureActivated();
  // All three entries are read before anything changes, so a refused entry
  // leaves the date as it was.
  auto day = static_cast<std::uint16_t>(ReadEntry(Edit3));
  auto month = static_cast<std::uint16_t>(ReadEntry(Edit4));
  auto year = static_cast<std::uint16_t>(ReadEntry(Edit10));
  ClampDate(day, month, year);
  Edit3->setText(QString::number(day));
  Edit4->setText(QString::number(month));
  Edit10->setText(QString::number(year));
  // Leaves the state on the last valid date when the year is above 9999.
  SetCalendarDate(state_, year, month, day);
  PaintBox1Paint(bdatum);
}

void TForm1::FormClose() {
  RemoveGlyphFont();
}

void TForm1::Timer2Timer() {
  if (!Timer1->isActive()) PaintBox1Paint(Timer2);
}

void TForm1::WriteDateFields() {
  Edit3->setText(QString::number(state_.CurDay));
  Edit4->setText(QString::number(state_.CurMonth));
  Edit10->setText(QString::number(state_.CurYear));
}

}  // namespace quoravel
