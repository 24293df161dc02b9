// The handlers behind the control strip, the two timers, the picture and its
// actions. They only wire the controls to the calendar state, the day-step
// module and the picture; the arithmetic lives in calendar/, the drawing in
// picture/.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cmath>

#include "calendar/date_serial.h"
#include "calendar/day_step.h"
#include "calendar/entry_conversion.h"
#include "file_output/file_write.h"
#include "picture/png_encoding.h"
#include "picture/glyph_font.h"
#include "picture/picture_fit.h"
#include "picture/picture_map.h"
#include "picture/scene.h"
#include "picture/scene_layout.h"
#include "quoravel_version.h"
#include "shell/display_sync.h"
#include "shell/step_timing.h"
#include "shell/entry_messages.h"
#include "shell/failure_messages.h"
#include "shell/go_to_day_dialog.h"
#include "shell/legend_window.h"
#include "shell/main_window.h"
#include "shell/paint_box.h"
#include "shell/picture_names.h"

namespace quoravel {

namespace {

// How far the picture zooms in and out of the size that fits, and by how
// much each step.
constexpr double kZoomStep = 1.25;
constexpr double kMinZoom = 0.5;
constexpr double kMaxZoom = 4.0;
// A wheel's notch is 120 eighths of a degree: one zoom step, or this many
// logical pixels of panning.
constexpr int kWheelNotch = 120;
constexpr double kPanPerNotch = 60.0;
// A key moves the picture by this share of the box.
constexpr double kPanKeyShare = 0.125;
// The most device pixels a picture is drawn with: four times a 4K screen's.
// A larger box shows the picture drawn with fewer pixels, scaled up.
constexpr double kMostPicturePixels = 4.0 * 3840 * 2160;

// A failure the window words itself, in the user's language.
class WindowFailure : public std::runtime_error {
 public:
  explicit WindowFailure(const QString& message) : std::runtime_error(message.toStdString()) {}
};

}  // namespace

void MainWindow::onFirstActivation() {
  activated_ = true;
  EnsureGlyphFont();
  // Said once; the window goes on with what it can draw.
  if (!ReadOutFontAvailable()) {
    ReportFailure(tr("Keine installierte Schrift zeichnet die Ziffern und Buchstaben der "
                     "Anzeigen; installieren Sie eine, etwa DejaVu Sans"));
  }
  state_.JulianOffset = ComputeJulianOffset();
  const CivilDate start = startDate_ ? *startDate_ : DecodeDate(ClampToDateRange(today_()));
  SetCalendarDate(state_, start.year, start.month, start.day);
  DateChanged();
  dayEdit->setFocus(Qt::OtherFocusReason);
}

double MainWindow::DrawnRatio() const {
  const double ratio = pictureBox->devicePixelRatioF();
  const double pixels = pictureBox->width() * ratio * pictureBox->height() * ratio;
  return pixels > kMostPicturePixels ? ratio * std::sqrt(kMostPicturePixels / pixels) : ratio;
}

PictureFit MainWindow::CurrentFit() const {
  return FitPicture(kPictureSize, pictureBox->size(), DrawnRatio(), zoom_, focus_);
}

MainWindow::FrameKey MainWindow::CurrentFrameKey() const {
  const PictureFit fit = CurrentFit();
  return {state_.GearAngle, state_.SavedGearAngle, state_.CurYear, state_.CurMonth, state_.CurDay,
          fit.scale, fit.placed, scene_.Style()};
}

void MainWindow::KeepCurrentPicture() {
  const FrameKey key = CurrentFrameKey();
  if (keptKey_ == key) return;
  keptKey_.reset();
  // Let go first, so the scene draws over the same pixels instead of new ones.
  kept_ = QImage();
  if (key.scale > 0.0) {
    ++renders_;
    // Only what the box shows: a zoomed picture costs the box's pixels.
    const PictureFit fit = CurrentFit();
    kept_ = scene_.Render(state_, kPictureSize.width(), kPictureSize.height(), key.scale, fit.visible);
    const double ratio = DrawnRatio();
    const QPoint imageAt = fit.placed.topLeft() + fit.visible.topLeft();
    for (const QRect& changed : scene_.LastChanged()) {
      unshown_ += QRectF(QPointF(changed.translated(imageAt).topLeft()) / ratio, QSizeF(changed.size()) / ratio)
                      .toAlignedRect();
    }
  } else {
    unshown_ = pictureBox->rect();
  }
  keptKey_ = key;
}

void MainWindow::PaintReadOutsOver(QPainter& painter) {
  const PictureFit unzoomed = FitPicture(kPictureSize, pictureBox->size(), DrawnRatio());
  if (!(unzoomed.scale > 0.0)) return;
  // Drawn anew when the date, the size, the style or the language changed;
  // only the read-outs' own areas are kept, not a whole picture's worth of
  // white.
  const FrameKey key{0.0, 0.0, state_.CurYear, state_.CurMonth, state_.CurDay, unzoomed.scale, unzoomed.placed,
                     scene_.Style()};
  if (readOutsKey_ != key) {
    readOutsKey_.reset();
    readOuts_.clear();
    const QRect whole(QPoint(0, 0), unzoomed.placed.size());
    for (const PictureItem& item : PictureItemsOf(state_, kPictureSize.width(), kPictureSize.height())) {
      if (!IsReadOut(item.kind)) continue;
      // A margin of white around each, so it reads over the gears.
      const QRectF area = item.area.boundingRect().adjusted(-6, -4, 6, 4);
      const QRect pixels =
          QRectF(area.topLeft() * unzoomed.scale, area.size() * unzoomed.scale).toAlignedRect().intersected(whole);
      if (pixels.isEmpty()) continue;
      readOuts_.push_back({scene_.RenderReadOuts(state_, kPictureSize.width(), kPictureSize.height(),
                                                 unzoomed.scale, pixels),
                           pixels.topLeft()});
    }
    readOutsKey_ = key;
  }
  const double ratio = DrawnRatio();
  for (const auto& [pixels, at] : readOuts_) {
    DrawDevicePixels(painter, QPointF(unzoomed.placed.topLeft() + at) / ratio, pixels, ratio);
  }
}

void MainWindow::paintPicture(QPainter& painter) {
  // The whole picture, scaled to fit the paint box and drawn at that scale,
  // drawn anew only when something it shows has changed.
  try {
    KeepCurrentPicture();
  } catch (...) {
    painter.fillRect(pictureBox->rect(), Qt::white);  // no stale pixels under the error box
    throw;
  }
  PaintFitted(painter, kept_, CurrentFit(), DrawnRatio(), pictureBox->size());
  if (zoom_ > 1.0) PaintReadOutsOver(painter);
}

void MainWindow::PrepareRedraw() {
  try {
    KeepCurrentPicture();
  } catch (...) {
    // The paint draws it again and reports the failure where paints do.
    keptKey_.reset();
  }
}

void MainWindow::simulationTick() {
  if (WaitForStep(Waiting::Tick)) return;
  // The simulation runs toward later dates only; at the last day it ends.
  if (!DayStepAllowed(state_, StepDirection::Forward)) {
    StopSimulation();
    return;
  }
  stepForward();
}

void MainWindow::toggleSimulation() {
  if (simulationTimer->isActive()) {
    StopSimulation();
    return;
  }
  simulationTimer->start();
  simulateButton->setText(tr("Stop"));
  action("simulate")->setChecked(true);
}

void MainWindow::StopSimulation() {
  simulationTimer->stop();
  simulateButton->setText(tr("Simulation"));
  action("simulate")->setChecked(false);
}

void MainWindow::stepDay(StepDirection direction) {
  // Clicks and keys while a step turns leave one step waiting, however many.
  if (WaitForStep(direction == StepDirection::Forward ? Waiting::StepForward : Waiting::StepBack)) return;
  // The whole step is worked out first; then its pictures are shown in turn.
  CalendarState turned = state_;
  if (!DayStep(turned, direction, [&](int k) { stepPictures_[k - 1] = turned; })) return;
  stepPictures_[kSubSteps] = turned;
  refreshTimer->stop();
  // Each picture of the step stays on screen for one refresh of the display
  // before the next one replaces it; meanwhile the window takes input. A
  // close ends the step at once.
  const QScreen* screen = this->screen();
  pacer_.BeginStep(SubStepHold(screen != nullptr ? screen->refreshRate() : 0.0));
  stepping_ = true;
  ShowStepPicture(1);
}

void MainWindow::ShowStepPicture(int k) {
  if (closing_) return;
  // Drawn while the previous picture is shown; its turn then waits only for
  // the copy to the screen.
  state_ = stepPictures_[k - 1];
  PrepareRedraw();
  const bool newDay = k > kSubSteps;
  pacer_.Present(
      [this, newDay] {
        RunHandler([this, newDay] {
          if (newDay) DateChanged();
          Redraw();
          // The new day's picture too: the pacer times every drawing whole.
          WaitForDisplay();
        });
      },
      [this, newDay, k] {
        if (newDay) {
          EndStep();
        } else {
          ShowStepPicture(k + 1);
        }
      });
}

void MainWindow::EndStep() {
  stepping_ = false;
  refreshTimer->start();
  if (waitingFailure_) {
    QMetaObject::invokeMethod(this, [this] { ShowWaitingFailure(); }, Qt::QueuedConnection);
  }
  RunWaiting();
}

void MainWindow::applyDate() {
  if (WaitForStep(Waiting::Accept)) return;
  const QString typed[] = {dayEdit->text(), monthEdit->text(), yearEdit->text()};
  try {
    AcceptTypedDate(state_, typed[0].toStdString(), typed[1].toStdString(), typed[2].toStdString(),
                    [this](const CivilDate& clamped) {
                      dayEdit->setText(QString::number(clamped.day));
                      monthEdit->setText(QString::number(clamped.month));
                      yearEdit->setText(QString::number(clamped.year));
                      typed_ = {};
                    });
  } catch (const EntryError& refused) {
    throw WindowFailure(EntryMessages::Of(refused));
  }
  DateChanged();
  Redraw();
}

void MainWindow::onClose() {
  RemoveGlyphFont();
}

void MainWindow::refreshTick() {
  // The screen keeps the picture it was sent: with nothing changed since,
  // nothing is drawn and nothing sent again.
  if (!simulationTimer->isActive() && (!unshown_.isEmpty() || keptKey_ != CurrentFrameKey())) Redraw();
}

QString MainWindow::pictureHint(QPointF at) {
  const QPointF point = PicturePointOf(CurrentFit(), at, DrawnRatio());
  const std::vector<PictureItem> items = PictureItemsOf(state_, kPictureSize.width(), kPictureSize.height());
  const PictureItem* item = PictureItemAt(items, point);
  return item != nullptr ? PictureNames::Of(*item, scene_.Style().numerals) : QString();
}

void MainWindow::goToToday() {
  if (WaitForStep(Waiting::Today)) return;
  ShowDay(DecodeDate(ClampToDateRange(today_())));
}

void MainWindow::goToDay() {
  GoToDayDialog dialog(this);
  if (dialog.exec() != QDialog::Accepted) return;
  chosenDay_ = *dialog.chosenDay();
  ShowChosenDay();
}

void MainWindow::ShowChosenDay() {
  if (WaitForStep(Waiting::ChosenDay)) return;
  ShowDay(chosenDay_);
}

void MainWindow::ShowDay(const CivilDate& day) {
  SetCalendarDate(state_, day.year, day.month, day.day);
  DateChanged();
  Redraw();
}

void MainWindow::showLegend() {
  if (!legend_) legend_ = std::make_unique<LegendWindow>(this);
  legend_->show();
  legend_->raise();
  legend_->activateWindow();
}

QString MainWindow::DateAsText() const { return PictureNames::DateAsText(state_); }

void MainWindow::copyDate() { QGuiApplication::clipboard()->setText(DateAsText()); }

void MainWindow::savePicture() {
  const QString suggested = QStringLiteral("quoravel-%1-%2-%3.png")
                                .arg(state_.CurYear, 4, 10, QLatin1Char('0'))
                                .arg(state_.CurMonth, 2, 10, QLatin1Char('0'))
                                .arg(state_.CurDay, 2, 10, QLatin1Char('0'));
  const QString path = askSaveTarget_(this, suggested);
  if (path.isEmpty()) return;
  // The picture as the window shows it, at the size that fits, unzoomed.
  const PictureFit fit = FitPicture(kPictureSize, pictureBox->size(), pictureBox->devicePixelRatioF());
  QImage picture = scene_.Render(state_, kPictureSize.width(), kPictureSize.height(),
                                 fit.scale > 0.0 ? fit.scale : 1.0);
  try {
    const QByteArray png = EncodePng(picture);
    WriteFile(QFile::encodeName(path).toStdString(), std::string_view(png.constData(), png.size()));
  } catch (const FileWriteError& e) {
    throw WindowFailure(FailureMessages::SaveFailed(e, path));
  }
}

void MainWindow::togglePresentation() {
  if (presenting_) {
    LeavePresentation();
  } else {
    EnterPresentation();
  }
}

void MainWindow::toggleFullScreen() {
  if (presenting_) {
    LeavePresentation();
  } else if (isFullScreen()) {
    showNormal();
  } else {
    showFullScreen();
  }
}

void MainWindow::showAbout() {
  QMessageBox::about(this, tr("Über Quoravel"),
                     tr("<p><b>Quoravel %1</b></p>"
                        "<p>Die Kalenderrunde der Maya als Räderwerk: wie der Tzolk'in und der "
                        "Haab' ineinandergreifen, Tag für Tag.</p>"
                        "<p>Freie Software unter der MIT-Lizenz.</p>")
                         .arg(QStringLiteral(QUORAVEL_VERSION)));
}

void MainWindow::ZoomTo(double zoom, std::optional<QPointF> at) {
  zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
  if (at) {
    focus_ = FocusZoomedAt(kPictureSize, pictureBox->size(), DrawnRatio(), CurrentFit(), zoom, *at);
  } else {
    const PixelPoint mesh = MeshOf(SceneLayoutOf(kPictureSize.width(), kPictureSize.height()));
    focus_ = QPointF(mesh.x, mesh.y);
  }
  zoom_ = zoom;
  pictureBox->update();
}

void MainWindow::PanBy(QPointF shift) {
  if (zoom_ <= 1.0) return;
  focus_ = FocusPannedBy(CurrentFit(), pictureBox->size(), DrawnRatio(), shift);
  pictureBox->update();
}

QPointF MainWindow::Focus() const {
  return PicturePointOf(CurrentFit(), QPointF(pictureBox->width(), pictureBox->height()) / 2, DrawnRatio());
}

void MainWindow::zoomIn() { ZoomTo(zoom_ * kZoomStep); }
void MainWindow::zoomOut() { ZoomTo(zoom_ / kZoomStep); }
void MainWindow::zoomToFit() {
  ZoomTo(1.0);
  focus_.reset();
}

void MainWindow::PanByStep(int right, int down) {
  // The picture moves the other way: the view goes right.
  PanBy(QPointF(-right * pictureBox->width(), -down * pictureBox->height()) * kPanKeyShare);
}

void MainWindow::panLeft() { PanByStep(-1, 0); }
void MainWindow::panRight() { PanByStep(1, 0); }
void MainWindow::panUp() { PanByStep(0, -1); }
void MainWindow::panDown() { PanByStep(0, 1); }

void MainWindow::setSimulationSpeed(int speed) {
  simulationSpeed_ = std::clamp(speed, 0, static_cast<int>(std::size(kSimulationSpeeds)) - 1);
  // A running simulation goes on at the new tick.
  simulationTimer->setInterval(kSimulationSpeeds[simulationSpeed_]);
  speedActions_[simulationSpeed_]->setChecked(true);
}

void MainWindow::pictureWheel(QPointF at, QPoint eighths, Qt::KeyboardModifiers modifiers) {
  if (modifiers & Qt::ShiftModifier) {
    // Some systems turn a wheel held with Shift into a sideways one.
    PanBy(QPointF(eighths.x(), eighths.y()) * (kPanPerNotch / kWheelNotch));
    return;
  }
  if (eighths.y() == 0) return;
  ZoomTo(zoom_ * std::pow(kZoomStep, static_cast<double>(eighths.y()) / kWheelNotch), at);
}

void MainWindow::Redraw() {
  // Painted and on its way to the screen before this returns: what changed
  // since the picture was last shown, or all of it again.
  PrepareRedraw();
  const QRegion changed = std::exchange(unshown_, QRegion());
  if (!changed.isEmpty() && keptKey_ == CurrentFrameKey()) {
    pictureBox->repaint(changed);
  } else {
    pictureBox->repaint();
  }
}

void MainWindow::DateChanged() {
  WriteDateFields();
  pictureBox->setAccessibleDescription(PictureNames::Description(state_));
  QAccessibleEvent changed(pictureBox, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
}

void MainWindow::WriteDateFields() {
  // A typed date that waits to be accepted is kept whole.
  if (waiting_ == Waiting::Accept) return;
  const bool keepTyping = simulationTimer->isActive();
  QLineEdit* fields[] = {dayEdit, monthEdit, yearEdit};
  const int values[] = {state_.CurDay, state_.CurMonth, state_.CurYear};
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    if (keepTyping && (fields[i]->hasFocus() || typed_[i])) continue;
    fields[i]->setText(QString::number(values[i]));
    typed_[i] = false;
  }
}

}  // namespace quoravel
