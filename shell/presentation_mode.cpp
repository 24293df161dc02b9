#include "shell/presentation_mode.h"

#include "shell/presentation_hint.h"

namespace quoravel {

PresentationMode::PresentationMode(QWidget& window, QWidget& picture, QWidget& strip, QAction& presentation,
                                   QAction& fullScreen, std::function<void()> relayout)
    : window_(window),
      picture_(picture),
      strip_(strip),
      presentation_(presentation),
      fullScreen_(fullScreen),
      relayout_(std::move(relayout)),
      hint_(new PresentationHint(&picture)) {}

QRect PresentationMode::PictureArea(const QRect& withStrip) const {
  if (!presenting_) return withStrip;
  hint_->Place();
  return window_.rect();
}

void PresentationMode::Enter() {
  fullScreenBefore_ = window_.isFullScreen();
  presenting_ = true;
  strip_.hide();
  relayout_();
  if (!window_.isFullScreen()) window_.showFullScreen();
  picture_.setFocus(Qt::OtherFocusReason);
  presentation_.setChecked(true);
  fullScreen_.setChecked(false);
  hint_->ShowAndFade();
}

void PresentationMode::End() {
  presenting_ = false;
  hint_->hide();
  strip_.show();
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
  if (presenting_ && !window_.isFullScreen()) End();
  fullScreen_.setChecked(window_.isFullScreen() && !presenting_);
}

}  // namespace quoravel
