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

#include "calendar/date_serial.h"
#include "calendar/day_step.h"
#include "calendar/entry_conversion.h"
#include "file_output/png_file.h"
#include "messages/echoed_text.h"
#include "picture/glyph_font.h"
#include "picture/picture_fit.h"
#include "picture/picture_map.h"
#include "picture/scene.h"
#include "quoravel_version.h"
#include "shell/display_sync.h"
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

// A failure the window words itself, in the user's language.
class WindowFailure : public std::runtime_error {
 public:
  explicit WindowFailure(const QString& message) : std::runtime_error(message.toStdString()) {}
};

}  // namespace

void TForm1::FormActivate() {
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
  Edit3->setFocus(Qt::OtherFocusReason);
}

PictureFit TForm1::CurrentFit() const {
  return FitPicture(kPictureSize, PaintBox1->size(), PaintBox1->devicePixelRatioF(), zoom_);
}

void TForm1::PaintBox1Paint(QPainter& painter) {
  // The whole picture, scaled to fit the paint box and drawn at that scale.
  const PictureFit fit = CurrentFit();
  // The picture drawn ahead, unless the box was resized or zoomed since.
  QImage picture = std::exchange(prepared_, QImage());
  if (preparedScale_ != fit.scale) picture = QImage();
  try {
    if (picture.isNull()) picture = RenderPicture(fit);
  } catch (...) {
    painter.fillRect(PaintBox1->rect(), Qt::white);  // no stale pixels under the error box
    throw;
  }
  PaintFitted(painter, picture, fit, PaintBox1->devicePixelRatioF(), PaintBox1->size());
}

QImage TForm1::RenderPicture(const PictureFit& fit) {
  if (fit.scale <= 0.0) return {};
  return scene_.Render(state_, kPictureSize.width(), kPictureSize.height(), fit.scale);
}

void TForm1::PrepareRedraw() {
  try {
    const PictureFit fit = CurrentFit();
    prepared_ = RenderPicture(fit);
    preparedScale_ = fit.scale;
  } catch (...) {
    // The paint draws it again and reports the failure where paints do.
    prepared_ = QImage();
  }
}

void TForm1::Timer1Timer() {
  if (WaitForStep(Waiting::Tick)) return;
  // The simulation runs toward later dates only; at the last day it ends.
  if (!DayStepAllowed(state_, StepDirection::Forward)) {
    StopSimulation();
    return;
  }
  btagplusClick(btagplus);
}

void TForm1::bsimulaClick() {
  if (Timer1->isActive()) {
    StopSimulation();
    return;
  }
  Timer1->start();
  bsimula->setText(tr("Stop"));
}

void TForm1::StopSimulation() {
  Timer1->stop();
  bsimula->setText(tr("Simulation"));
}

void TForm1::btagplusClick(QObject* sender) {
  const StepDirection direction = sender == btagplus ? StepDirection::Forward : StepDirection::Back;
  // Clicks and keys while a step turns leave one step waiting, however many.
  if (WaitForStep(direction == StepDirection::Forward ? Waiting::StepForward : Waiting::StepBack)) return;
  if (!DayStepAllowed(state_, direction)) return;
  Timer2->stop();
  // Each picture of the step stays on screen for one refresh of the display
  // before the next one replaces it; meanwhile the window takes input. A
  // close ends the step at once.
  const QScreen* screen = this->screen();
  pacer_.BeginStep(SubStepHold(screen != nullptr ? screen->refreshRate() : 0.0));
  stepping_ = true;
  struct StepEnd {
    TForm1* form;
    ~StepEnd() {
      form->stepping_ = false;
      if (form->waitingFailure_) {
        QMetaObject::invokeMethod(form, [f = form] { f->ShowWaitingFailure(); }, Qt::QueuedConnection);
      }
    }
  } end{this};
  DayStep(state_, direction, [this](int) {
    if (closing_) return;
    PrepareRedraw();
    pacer_.Present([this] {
      Redraw();
      WaitForDisplay();
    });
  });
  if (closing_) return;
  PrepareRedraw();
  pacer_.Present([this] {
    DateChanged();
    Redraw();
  });
  Timer2->start();
  RunWaiting();
}

void TForm1::bdatumClick() {
  if (WaitForStep(Waiting::Accept)) return;
  const QString typed[] = {Edit3->text(), Edit4->text(), Edit10->text()};
  try {
    AcceptTypedDate(state_, typed[0].toStdString(), typed[1].toStdString(), typed[2].toStdString(),
                    [this](const CivilDate& clamped) {
                      Edit3->setText(QString::number(clamped.day));
                      Edit4->setText(QString::number(clamped.month));
                      Edit10->setText(QString::number(clamped.year));
                      typed_ = {};
                    });
  } catch (const IntegerConversionError&) {
    // The first entry that is no whole number, in the order they are read.
    for (const QString& text : typed) {
      if (!TryParseEntryInteger(text.toStdString())) {
        throw WindowFailure(tr("'%1' is not a valid integer value")
                                .arg(QString::fromStdString(EchoedText(text.toStdString()))));
      }
    }
    throw;
  } catch (const DateEncodeError&) {
    throw WindowFailure(tr("Invalid argument to date encode"));
  }
  DateChanged();
  Redraw();
}

void TForm1::FormClose() {
  RemoveGlyphFont();
}

void TForm1::Timer2Timer() {
  if (!Timer1->isActive()) Redraw();
}

bool TForm1::PaintBox1KeyDown(int key) {
  switch (key) {
    case Qt::Key_Right:
      btagplusClick(btagplus);
      return true;
    case Qt::Key_Left:
      btagplusClick(btagminus);
      return true;
    case Qt::Key_Space:
      bsimulaClick();
      return true;
    case Qt::Key_Home:
      GoToToday();
      return true;
    default:
      return false;
  }
}

QString TForm1::PaintBox1Hint(QPointF at) {
  const QPointF point = PicturePointOf(CurrentFit(), at, PaintBox1->devicePixelRatioF());
  const std::vector<PictureItem> items = PictureItemsOf(state_, kPictureSize.width(), kPictureSize.height());
  const PictureItem* item = PictureItemAt(items, point);
  return item != nullptr ? PictureNames::Of(*item) : QString();
}

void TForm1::GoToToday() {
  if (WaitForStep(Waiting::Today)) return;
  const CivilDate today = DecodeDate(ClampToDateRange(today_()));
  SetCalendarDate(state_, today.year, today.month, today.day);
  DateChanged();
  Redraw();
}

void TForm1::aLegendeExecute() {
  if (!legend_) legend_ = std::make_unique<LegendWindow>(this);
  legend_->show();
  legend_->raise();
  legend_->activateWindow();
}

QString TForm1::DateAsText() const { return PictureNames::DateAsText(state_); }

void TForm1::aKopieExecute() { QGuiApplication::clipboard()->setText(DateAsText()); }

void TForm1::aSpeichernExecute() {
  const QString suggested = QStringLiteral("quoravel-%1-%2-%3.png")
                                .arg(state_.CurYear, 4, 10, QLatin1Char('0'))
                                .arg(state_.CurMonth, 2, 10, QLatin1Char('0'))
                                .arg(state_.CurDay, 2, 10, QLatin1Char('0'));
  const QString path = askSaveTarget_(this, suggested);
  if (path.isEmpty()) return;
  // The picture as the window shows it, at the size that fits, unzoomed.
  const PictureFit fit = FitPicture(kPictureSize, PaintBox1->size(), PaintBox1->devicePixelRatioF());
  QImage picture = scene_.Render(state_, kPictureSize.width(), kPictureSize.height(),
                                 fit.scale > 0.0 ? fit.scale : 1.0);
  try {
    WritePngFile(picture, QFile::encodeName(path).toStdString());
  } catch (const PngWriteError& e) {
    throw WindowFailure(tr("Das Bild wurde nicht gespeichert: %1").arg(QString::fromUtf8(e.what())));
  }
}

void TForm1::aVollbildExecute() {
  if (isFullScreen()) {
    showNormal();
  } else {
    showFullScreen();
  }
}

void TForm1::aUeberExecute() {
  QMessageBox::about(this, tr("Über Quoravel"),
                     tr("<p><b>Quoravel %1</b></p>"
                        "<p>Die Kalenderrunde der Maya als Räderwerk: wie der Tzolk'in und der "
                        "Haab' ineinandergreifen, Tag für Tag.</p>"
                        "<p>Freie Software unter der MIT-Lizenz.</p>")
                         .arg(QStringLiteral(QUORAVEL_VERSION)));
}

void TForm1::SetZoom(double zoom) {
  zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
  PaintBox1->update();
}

void TForm1::aGroesserExecute() { SetZoom(zoom_ * kZoomStep); }
void TForm1::aKleinerExecute() { SetZoom(zoom_ / kZoomStep); }
void TForm1::aNormalExecute() { SetZoom(1.0); }

void TForm1::Redraw() {
  // Painted and on its way to the screen before this returns.
  PaintBox1->repaint();
  prepared_ = QImage();  // never shown later, over a newer state
}

void TForm1::DateChanged() {
  WriteDateFields();
  PaintBox1->setAccessibleDescription(PictureNames::Description(state_));
  QAccessibleEvent changed(PaintBox1, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
}

void TForm1::WriteDateFields() {
  // A typed date that waits to be accepted is kept whole.
  if (waiting_ == Waiting::Accept) return;
  const bool keepTyping = Timer1->isActive();
  QLineEdit* fields[] = {Edit3, Edit4, Edit10};
  const int values[] = {state_.CurDay, state_.CurMonth, state_.CurYear};
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    if (keepTyping && (fields[i]->hasFocus() || typed_[i])) continue;
    fields[i]->setText(QString::number(values[i]));
    typed_[i] = false;
  }
}

}  // namespace quoravel
