#pragma once
// The window's picture: the gear train of the calendar record fitted into
// the widget, zoomed about a point and moved while zoomed, drawn anew only
// when what it shows has changed and otherwise painted from the kept frame;
// a zoomed view keeps the read-outs standing where they stand unzoomed. It
// takes the keyboard focus (a frame in the highlight colour says so), names
// what the pointer rests on in a tooltip, turns the wheel into zoom (with
// Shift into a move) and a drag into a move. While the window is idle it
// prepares the turned labels the next pictures will need.
#include <QImage>
#include <QPointF>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "calendar/calendar_round.h"
#include "picture/picture_fit.h"
#include "picture/picture_style.h"
#include "shell/label_preparation.h"

namespace quoravel {

class Scene;

class PictureView : public QWidget {
 public:
  // Runs a handler of the view's (a paint, a wheel turn), catching what
  // fails in it.
  using Runner = std::function<void(const std::function<void()>&)>;

  PictureView(const CalendarState& state, Scene& scene, Runner run, QWidget* parent);

  // The picture of the record as it is now on the screen before this
  // returns: what changed since it was last shown, or all of it.
  void ShowNow();
  // Draws the picture of the record now, unless it is kept, for the next
  // ShowNow; a failure is left for the paint to report.
  void Prepare();
  // Whether the screen already shows the picture of the record.
  bool ShowsCurrent() const;
  // Everything the picture shows is drawn anew (another language, say).
  void Forget();
  // The labels of the pictures of `states` are prepared while the window is
  // idle; those asked for before and not yet prepared are dropped.
  void PrepareAhead(std::vector<CalendarState> states) { preparation_.Queue(std::move(states)); }

  // The zoom over the size that fits: 1 fits.
  double Zoom() const { return zoom_; }
  // Zooms to `zoom` (held within the zooms there are), holding the picture
  // point under `at` (logical pixels of the view) where it is, or else
  // putting the mesh of the gears in the middle.
  void ZoomTo(double zoom, std::optional<QPointF> at = std::nullopt);
  void ZoomIn();
  void ZoomOut();
  void ZoomToFit();
  // Moves a zoomed picture by `shift` logical pixels, as far as it still
  // covers the view; a step is an eighth of the view each way.
  void PanBy(QPointF shift);
  void PanStep(int right, int down);
  // The point of the picture (its own pixels) in the middle of the view.
  QPointF Focus() const;

  // The scale the unzoomed picture is drawn at on this screen, in device
  // pixels per picture pixel (1 where nothing fits).
  double FittedScale() const;
  // Where a note over the picture hides no read-out and not the mesh: the
  // part between the read-outs at the picture's top, above the ring, and the
  // part between those at its foot, below it. Logical pixels of the view;
  // the read-outs stand there however the picture is zoomed.
  QRect ClearAreaAtTop() const;
  QRect ClearAreaAtFoot() const;
  // The letter height a note or a hint needs to be read across a room: a
  // 45th of the screen's height, at least the window's own.
  int RoomTextPixels() const;
  // The view's rectangle (logical pixels) of a rectangle of the unzoomed
  // picture (its own pixels), as far as the view shows it.
  QRect ViewRectOf(const QRectF& pictureRect) const;

  // What the pointer names at a point of the view (logical pixels).
  QString HintAt(QPointF at) const;

  // How many pictures have been drawn anew, and how often the view was
  // painted; showing a kept picture draws none.
  int Renders() const { return renders_; }
  int paintCount() const { return paintCount_; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The last picture drawn and what it shows; shown again while that holds.
  struct FrameKey {
    double gearAngle = 0.0;
    double savedGearAngle = 0.0;
    int year = 0, month = 0, day = 0;
    double scale = 0.0;
    QRect placed;
    PictureStyle style;
    bool operator==(const FrameKey&) const = default;
  };
  // The read-outs over a zoomed view: each one's pixels and where they
  // stand (device pixels of the unzoomed picture).
  struct ReadOutPixels {
    QImage pixels;
    QPoint at;
  };

  // The device pixel ratio the picture is drawn at: the screen's, or less
  // on a view so large its pixels would not fit in memory.
  double DrawnRatio() const;
  PictureFit CurrentFit() const;
  FrameKey CurrentFrameKey() const;
  void KeepCurrentPicture();
  void PaintPicture(QPainter& painter);
  void PaintReadOutsOver(QPainter& painter);
  void PrepareLabelsOf(const CalendarState& state);

  const CalendarState& state_;
  Scene& scene_;
  Runner run_;
  LabelPreparation preparation_;
  QImage kept_;
  std::optional<FrameKey> keptKey_;
  std::vector<ReadOutPixels> readOuts_;
  std::optional<FrameKey> readOutsKey_;
  // The part of the view (logical pixels) whose picture changed since it
  // was last shown; ShowNow sends only that to the screen.
  QRegion unshown_;
  double zoom_ = 1.0;
  std::optional<QPointF> focus_;  // of the zoomed picture; none: its middle
  std::optional<QPointF> dragFrom_;
  int renders_ = 0;
  int paintCount_ = 0;
};

}  // namespace quoravel
