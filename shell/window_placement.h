#pragma once
// Puts a top-level window on its screen's free area, its frame included:
// sized to fit and centred once before it is first shown, the frame's
// size guessed as a title bar; then corrected once, when the window
// manager's frame is first known, if the frame does not fit after all.
// After that the window is where the user puts it. The main window and the
// legend are placed alike.
#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
#include <functional>
#include <optional>

class QWidget;

namespace quoravel {

class WindowPlacement : public QObject, public QAbstractNativeEventFilter {
 public:
  // `clientFor(room)`: the client's size for a free area `room`, the
  // frame already taken off.
  WindowPlacement(QWidget& window, std::function<QSize(QSize room)> clientFor);
  ~WindowPlacement() override;

  // Before the window is first shown: its size for its screen, and its
  // frame centred in the free area. Once only.
  void PlaceBeforeShowing();
  // Sizes the window for a free area `room` and centres its frame there.
  void PlaceWithin(const QRect& room) { Place(room, std::nullopt); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  // The frame's sides as known, each with the pixel of rounding a scaled
  // screen may add; a title bar's height where nothing is known yet.
  QMargins FrameMargins() const;
  bool FrameKnown() const;
  // Sizes the window for `room` and moves its frame to `topLeft`, held
  // within the room; centred when there is none.
  void Place(const QRect& room, std::optional<QPoint> topLeft);
  void CorrectOnce();
  void StopWatching();

  QWidget& window_;
  std::function<QSize(QSize)> clientFor_;
  bool placed_ = false;
  bool settled_ = false;
  bool watching_ = false;
  unsigned frameExtentsAtom_ = 0;
};

}  // namespace quoravel
