/*
 * Switches the window between its normal layout and the presentation. Enter records whether the
 * window was full screen, hides the strip, lays out again, goes full screen, gives the picture the
 * focus and shows the hint and speed notes; End undoes this, leaving full screen only where Enter
 * entered it. The two PictureNotes are children of the picture, placed in its clear areas at the
 * top and at the foot. presenting_ drives PictureArea, ShowSpeed, the toggles and both actions'
 * check marks.
 */
#include "shell/presentation_mode.h"

#include <QStringList>
#include <chrono>

#include "shell/picture_note.h"
#include "shell/picture_view.h"
#include "shell/window_commands.h"

namespace quoravel {

namespace {

// How long the hint of the keys stays before it fades.
constexpr std::chrono::milliseconds kHintShown(4000);

// Spaces become non-breaking, so a key such as "Page Up" or a two-word name stays on one line.
QString Unbroken(const QString& text) { return text.toHtmlEscaped().replace(u' ', QStringLiteral("&nbsp;")); }

}  // namespace

QString PresentationHintText() {
  QStringList entries;
  for (const WindowCommand& command : WindowCommands()) {
    if (!command.inPresentationHint) continue;
    const QString key = CommandKeyNames(command).section(QStringLiteral(", "), 0, 0);
    entries << QStringLiteral("<span style=\"background-color:#505050\">&nbsp;<b>%1</b>&nbsp;</span>&nbsp;%2")
                   .arg(Unbroken(key), Unbroken(CommandText(command, true)));
  }
  // Lines break only between the entries, which stand well apart.
  return entries.join(QStringLiteral(" &nbsp; &nbsp; "));
}

PresentationMode::PresentationMode(QWidget& window, PictureView& picture, QWidget& strip, QAction& presentation,
                                   QAction& fullScreen, std::function<void()> relayout)
    : window_(window),
      picture_(picture),
      strip_(strip),
      presentation_(presentation),
      fullScreen_(fullScreen),
      relayout_(std::move(relayout)),
      hint_(new PictureNote(&picture, "presentationHint", [&picture] { return picture.ClearAreaAtTop(); })),
      speed_(new PictureNote(&picture, "presentationSpeed", [&picture] { return picture.ClearAreaAtFoot(); }, true)) {}

// While presenting, the picture covers the whole window whatever the strip's layout gives.
QRect PresentationMode::PictureArea(const QRect& withStrip) const { return presenting_ ? window_.rect() : withStrip; }

void PresentationMode::SetSpeed(const QString& speed) {
  speedText_ = speed;
  ShowSpeed();
}

void PresentationMode::ShowSpeed() const {
  // A speed set outside a presentation is kept, and shown by Enter later.
  if (!presenting_ || speedText_.isEmpty()) {
    speed_->hide();
    return;
  }
  // Small: a third less than the hint, and at the foot between the read-outs.
  speed_->ShowKept(speedText_.toHtmlEscaped(), picture_.RoomTextPixels() * 2 / 3);
}

void PresentationMode::Enter() {
  // Recorded before anything changes, so End can put the window back as it was.
  fullScreenBefore_ = window_.isFullScreen();
  presenting_ = true;
  strip_.hide();
  // Laid out again after presenting_ is set, so PictureArea already gives the whole window.
  relayout_();
  if (!window_.isFullScreen()) window_.showFullScreen();
  picture_.setFocus(Qt::OtherFocusReason);
  presentation_.setChecked(true);
  // The full-screen mark stays off while presenting, as WindowStateChanged keeps it too.
  fullScreen_.setChecked(false);
  hint_->ShowFor(PresentationHintText(), picture_.RoomTextPixels(), kHintShown);
  ShowSpeed();
}

void PresentationMode::End() {
  presenting_ = false;
  hint_->hide();
  speed_->hide();
  strip_.show();
  // A window that was full screen before the presentation stays full screen.
  if (!fullScreenBefore_) window_.showNormal();
  relayout_();
  presentation_.setChecked(false);
  fullScreen_.setChecked(window_.isFullScreen());
}

void PresentationMode::Toggle() {
  if (presenting_) {
    End();
  } else {
    Enter();
  }
}

void PresentationMode::ToggleFullScreen() {
  if (presenting_) {
    // During a presentation, the full-screen key ends it rather than leaving full screen.
    End();
  } else if (window_.isFullScreen()) {
    window_.showNormal();
  } else {
    window_.showFullScreen();
  }
}

void PresentationMode::Leave() {
  if (presenting_) {
    End();
  } else if (window_.isFullScreen()) {
    window_.showNormal();
  }
}

void PresentationMode::WindowStateChanged() {
  // A window manager that ends full screen ends the presentation as well.
  if (presenting_ && !window_.isFullScreen()) End();
  fullScreen_.setChecked(window_.isFullScreen() && !presenting_);
}

}  // namespace quoravel
