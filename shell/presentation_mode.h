#pragma once
// The presentation view: the picture alone on the whole screen with the
// picture taking the keys, its hint of the keys shown as it begins. Leaving
// returns to the window as it was, full screen or not. Escape leaves a
// presentation, else full screen.
#include <QAction>
#include <QWidget>
#include <functional>

namespace quoravel {

class PresentationHint;

class PresentationMode {
 public:
  // `window` shows `picture` alone over its whole area while presenting and
  // `strip` below it otherwise, laid out anew by `relayout`; the two
  // actions' check marks follow.
  PresentationMode(QWidget& window, QWidget& picture, QWidget& strip, QAction& presentation, QAction& fullScreen,
                   std::function<void()> relayout);

  bool Presenting() const { return presenting_; }
  void Toggle();
  void ToggleFullScreen();
  // Escape: out of a presentation, else out of full screen.
  void Leave();
  // The window's state changed (a window manager may end full screen).
  void WindowStateChanged();
  // Where the picture stands for a client laid out with the strip's
  // picture area `withStrip`.
  QRect PictureArea(const QRect& withStrip) const;

 private:
  void Enter();
  void End();

  QWidget& window_;
  QWidget& picture_;
  QWidget& strip_;
  QAction& presentation_;
  QAction& fullScreen_;
  std::function<void()> relayout_;
  PresentationHint* hint_;
  bool presenting_ = false;
  bool fullScreenBefore_ = false;
};

}  // namespace quoravel
