// The handlers behind the commands, the strip and the two timers. They only
// wire the controls to the calendar record, the day-step animation and the
// picture view.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QLineEdit>
#include <QTimer>
#include <chrono>
#include <stdexcept>
#include <vector>

#include "calendar/date_serial.h"
#include "calendar/entry_conversion.h"
#include "picture/glyph_font.h"
#include "picture/picture_fit.h"
#include "picture/scene.h"
#include "shell/clamp_note.h"
#include "shell/control_strip.h"
#include "shell/entry_messages.h"
#include "shell/failure_messages.h"
#include "shell/go_to_day_dialog.h"
#include "shell/picture_note.h"
#include "shell/presentation_mode.h"
#include "shell/main_window.h"
#include "shell/picture_names.h"
#include "shell/picture_view.h"
#include "shell/reference_pages.h"
#include "shell/save_target.h"

namespace quoravel {

namespace {

// A failure the window words itself, in the user's language.
class WindowFailure : public std::runtime_error {
 public:
  explicit WindowFailure(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// How many days ahead a simulation has its labels prepared.
constexpr int kDaysPreparedWhileSimulating = 3;
// A jump shows at most this many days along its way, in about this long.
constexpr int kJumpPictures = 24;
constexpr std::chrono::milliseconds kJumpTime(800);
// How long a note stays before it fades.
constexpr std::chrono::milliseconds kNoteShown(2500);

}  // namespace

void MainWindow::OnFirstActivation() {
  activated_ = true;
  EnsureGlyphFont();
  // Said once; the window goes on with what it can draw.
  if (!ReadOutFontAvailable()) failures_.Report(FailureMessages::NoReadOutFont());
  state_.JulianOffset = ComputeJulianOffset();
  const CivilDate start = startDate_ ? *startDate_ : DecodeDate(ClampToDateRange(today_()));
  SetCalendarDate(state_, start.year, start.month, start.day);
  DateChanged();
  strip_->FirstField()->setFocus(Qt::OtherFocusReason);
  PrepareNextPictures();
}

void MainWindow::StepDay(StepDirection direction) {
  // Clicks and keys while a step turns leave one step waiting, however many.
  if (animation_.Defer(DayStepAnimation::Requester::User, [this, direction] { StepDay(direction); })) return;
  // In slow motion each picture of the step stays in turn.
  animation_.Start(direction, simulation_.Hold());
}

void MainWindow::Jump(std::int64_t days) {
  if (animation_.Defer(DayStepAnimation::Requester::User, [this, days] { failures_.Run([this, days] { Jump(days); }); })) {
    return;
  }
  std::vector<CalendarState> way = JumpPictures(state_, days, kJumpPictures);
  const QString distance = QLocale().toString(static_cast<qlonglong>(days < 0 ? -days : days));
  if (way.empty()) {
    ShowNote(days < 0 ? tr("%1 Tage zurück läge vor dem ersten Tag, den das Bild zeigt, dem 1. Januar 1.").arg(distance)
                      : tr("%1 Tage weiter läge nach dem letzten Tag, den das Bild zeigt, dem 31. Dezember 9999.")
                            .arg(distance));
    return;
  }
  const auto hold = std::chrono::duration_cast<std::chrono::nanoseconds>(kJumpTime) / static_cast<int>(way.size());
  animation_.Play(std::move(way), hold);
  ShowNote(days < 0 ? tr("%1 Tage zurück").arg(distance) : tr("%1 Tage weiter").arg(distance));
}

void MainWindow::ShowNote(const QString& text) {
  const int pixels = isFullScreen() ? view_->RoomTextPixels() : fontInfo().pixelSize() + 3;
  note_->ShowFor(text.toHtmlEscaped(), pixels, kNoteShown);
}

void MainWindow::SimulationTick() {
  if (animation_.Defer(DayStepAnimation::Requester::Tick, [this] {
        if (simulation_.Running()) failures_.Run([this] { SimulationTick(); });
      })) {
    return;
  }
  // The simulation runs toward later dates only; at the last day it ends.
  if (!DayStepAllowed(state_, StepDirection::Forward)) {
    simulation_.Stop();
    return;
  }
  StepDay(StepDirection::Forward);
}

void MainWindow::RefreshTick() {
  // The screen keeps the picture it was sent: with nothing changed since,
  // nothing is drawn and nothing sent again.
  if (!simulation_.Running() && !view_->ShowsCurrent()) view_->ShowNow();
}

void MainWindow::ApplyDate() {
  if (animation_.Defer(DayStepAnimation::Requester::User, [this] {
        strip_->HoldTypedDate(false);
        failures_.Run([this] { ApplyDate(); });
      })) {
    // The typed date waits whole for the step under way.
    strip_->HoldTypedDate(true);
    return;
  }
  const std::array<QString, 3> typed = strip_->TypedDate();
  QString changed;
  try {
    AcceptTypedDate(state_, typed[0].toStdString(), typed[1].toStdString(), typed[2].toStdString(),
                    [this, &typed, &changed](const CivilDate& clamped) {
                      strip_->WriteDate(clamped);
                      changed = ClampNote(typed, clamped);
                    });
  } catch (const EntryError& refused) {
    throw WindowFailure(EntryMessages::Of(refused));
  }
  DateChanged();
  view_->ShowNow();
  if (!changed.isEmpty()) ShowNote(changed);
  // The date is taken: the keys go back to the picture.
  if (strip_->Editing()) view_->setFocus(Qt::OtherFocusReason);
  PrepareNextPictures();
}

void MainWindow::GoToToday() {
  if (animation_.Defer(DayStepAnimation::Requester::User, [this] { failures_.Run([this] { GoToToday(); }); })) {
    return;
  }
  ShowDay(DecodeDate(ClampToDateRange(today_())));
}

void MainWindow::GoToDay() {
  GoToDayDialog dialog(JulianDayNumberOf({state_.CurYear, state_.CurMonth, state_.CurDay}), goToDayCalendar_,
                       this);
  const int answer = dialog.exec();
  goToDayCalendar_ = dialog.ChosenCalendar();
  if (answer != QDialog::Accepted) return;
  ShowDay(*dialog.chosenDay());
}

void MainWindow::ShowDay(const CivilDate& day) {
  if (animation_.Defer(DayStepAnimation::Requester::User, [this, day] { failures_.Run([this, day] { ShowDay(day); }); })) {
    return;
  }
  SetCalendarDate(state_, day.year, day.month, day.day);
  DateChanged();
  view_->ShowNow();
  PrepareNextPictures();
}

void MainWindow::DateChanged() {
  // While the simulation runs, a field being typed into keeps its text.
  strip_->WriteDate({state_.CurYear, state_.CurMonth, state_.CurDay}, simulation_.Running());
  strip_->ShowOtherDate(PictureNames::JulianDate(state_));
  view_->setAccessibleDescription(PictureNames::Description(state_));
  pages_->DayChanged(state_);
  QAccessibleEvent changed(view_, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
}

void MainWindow::PrepareNextPictures() {
  if (simulation_.Running()) {
    view_->PrepareAhead(StepPictures(state_, StepDirection::Forward, kDaysPreparedWhileSimulating));
    return;
  }
  std::vector<CalendarState> pictures = StepPictures(state_, StepDirection::Forward, 1);
  for (const CalendarState& back : StepPictures(state_, StepDirection::Back, 1)) pictures.push_back(back);
  view_->PrepareAhead(std::move(pictures));
}

void MainWindow::CopyDate() { QGuiApplication::clipboard()->setText(PictureNames::DateAsText(state_)); }

void MainWindow::SavePicture() {
  const QString suggested = QStringLiteral("quoravel-%1-%2-%3.png")
                                .arg(state_.CurYear, 4, 10, QLatin1Char('0'))
                                .arg(state_.CurMonth, 2, 10, QLatin1Char('0'))
                                .arg(state_.CurDay, 2, 10, QLatin1Char('0'));
  const QString path = askSaveTarget_(this, suggested);
  if (path.isEmpty()) return;
  // The picture as the window shows it, at the size that fits, unzoomed.
  const QImage picture = scene_.Render(state_, kPictureSize.width(), kPictureSize.height(), view_->FittedScale());
  SavePictureAs(this, picture, path, [this](const QString& message) { failures_.Report(message); });
}

void MainWindow::ShowBarDotNumerals(bool on) {
  PictureStyle style = scene_.Style();
  style.numerals = on ? LongCountNumerals::BarDot : LongCountNumerals::DaySigns;
  pages_->SetNumerals(style.numerals);
  if (style == scene_.Style()) return;
  scene_.SetStyle(style);
  view_->update();
}

void MainWindow::ShowReadingGuide(bool on) {
  PictureStyle style = scene_.Style();
  style.readingGuide = on;
  if (style == scene_.Style()) return;
  scene_.SetStyle(style);
  view_->update();
}

void MainWindow::NameReadingGuide() {
  scene_.SetGuideNames({tr("Tzolk'in"), tr("Haab'"), tr("Lange Zählung")});
}

}  // namespace quoravel
