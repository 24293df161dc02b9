#pragma once
// The presentation view: the picture alone on the whole screen with the
// picture taking the keys. As it begins, a hint lists the keys it offers
// (the command table's rows marked for it) at a size read across a room,
// where it hides no read-out and not the mesh; it then fades. While it
// lasts, the simulation's speed stands small at the picture's foot.
// Leaving returns to the window as it was, full screen or not.
#include <QAction>
#include <QString>
#include <QWidget>
#include <functional>

namespace quoravel {

class PictureNote;
class PictureView;

class PresentationMode {
 public:
  // `window` shows `picture` alone over its whole area while presenting and
  // `strip` below it otherwise, laid out anew by `relayout`; the two
  // actions' check marks follow.
  PresentationMode(QWidget& window, PictureView& picture, QWidget& strip, QAction& presentation,
                   QAction& fullScreen, std::function<void()> relayout);

  bool Presenting() const { return presenting_; }
  void Toggle();
  void ToggleFullScreen();
  // Escape: out of a presentation, else out of full screen.
  void Leave();
  // The window's state changed (a window manager may end full screen).
  void WindowStateChanged();
  // The picture's place for a client laid out with the strip's picture
  // area `withStrip`.
  QRect PictureArea(const QRect& withStrip) const;
  // What the simulation's speed shows while presenting; empty: nothing.
  void SetSpeed(const QString& speed);

 private:
  void Enter();
  void End();
  void ShowSpeed() const;

  QWidget& window_;
  PictureView& picture_;
  QWidget& strip_;
  QAction& presentation_;
  QAction& fullScreen_;
  std::function<void()> relayout_;
  PictureNote* hint_;
  PictureNote* speed_;
  QString speedText_;
  bool presenting_ = false;
  bool fullScreenBefore_ = false;
};

// The hint's text: each marked command's first key set apart, then its
// name, none broken across lines.
QString PresentationHintText();

}  // namespace quoravel
