#pragma once
// A short note over the picture that needs no click: shown at once in an
// area of the picture that hides no read-out and not the mesh, in as many
// lines as the area's width needs, then faded out of the way. Rich text may
// set parts apart; lines break only where the text allows.
#include <QLabel>
#include <chrono>
#include <functional>

class QPropertyAnimation;
class QTimer;

namespace quoravel {

class PictureNote : public QLabel {
 public:
  // Where a note may stand: logical pixels of the picture, asked again
  // whenever the picture changes its size.
  using Area = std::function<QRect()>;

  // A note over `picture` that stands in `area`, from its top, or from
  // its foot when `fromFoot`.
  PictureNote(QWidget* picture, const char* name, Area area, bool fromFoot = false);

  // Shows `text` with letters `pixelSize` high, centred in the area; it
  // fades after `shown`. A note shown meanwhile replaces it.
  void ShowFor(const QString& text, int pixelSize, std::chrono::milliseconds shown);
  // Shown until hidden, as a label of the picture's state.
  void ShowKept(const QString& text, int pixelSize);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Show(const QString& text, int pixelSize);
  void Place();

  Area area_;
  bool fromFoot_;
  QTimer* shown_;
  QPropertyAnimation* fade_;
};

}  // namespace quoravel
