#include "shell/picture_view.h"

#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <utility>

#include "picture/picture_map.h"
#include "picture/scene.h"
#include "picture/scene_layout.h"
#include "shell/picture_names.h"

namespace quoravel {

namespace {

// How far the picture zooms in and out of the size that fits, and by how
// much each step.
constexpr double kZoomStep = 1.25;
constexpr double kMinZoom = 0.5;
constexpr double kMaxZoom = 4.0;
// A wheel's notch is 120 eighths of a degree: one zoom step, or this many
// logical pixels of moving.
constexpr int kWheelNotch = 120;
constexpr double kPanPerNotch = 60.0;
// A key moves the picture by this share of the view.
constexpr double kPanKeyShare = 0.125;
// The most device pixels a picture is drawn with: four times a 4K screen's.
// A larger view shows the picture drawn with fewer pixels, scaled up.
constexpr double kMostPicturePixels = 4.0 * 3840 * 2160;

}  // namespace

PictureView::PictureView(const CalendarState& state, Scene& scene, Runner run, QWidget* parent)
    : QWidget(parent),
      state_(state),
      scene_(scene),
      run_(std::move(run)),
      preparation_([this](const CalendarState& next) { PrepareLabelsOf(next); }) {
  setObjectName(QStringLiteral("PaintBox1"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

double PictureView::DrawnRatio() const {
  const double ratio = devicePixelRatioF();
  const double pixels = width() * ratio * height() * ratio;
  return pixels > kMostPicturePixels ? ratio * std::sqrt(kMostPicturePixels / pixels) : ratio;
}

PictureFit PictureView::CurrentFit() const { return FitPicture(kPictureSize, size(), DrawnRatio(), zoom_, focus_); }

double PictureView::FittedScale() const {
  const PictureFit fit = FitPicture(kPictureSize, size(), devicePixelRatioF());
  return fit.scale > 0.0 ? fit.scale : 1.0;
}

PictureView::FrameKey PictureView::CurrentFrameKey() const {
  const PictureFit fit = CurrentFit();
  return {state_.GearAngle, state_.SavedGearAngle, state_.CurYear, state_.CurMonth, state_.CurDay,
          fit.scale, fit.placed, scene_.Style()};
}

void PictureView::KeepCurrentPicture() {
  const FrameKey key = CurrentFrameKey();
  if (keptKey_ == key) return;
  keptKey_.reset();
  // Let go first, so the scene draws over the same pixels instead of new ones.
  kept_ = QImage();
  if (key.scale > 0.0) {
    ++renders_;
    // Only what the view shows: a zoomed picture costs the view's pixels.
    const PictureFit fit = CurrentFit();
    kept_ = scene_.Render(state_, kPictureSize.width(), kPictureSize.height(), key.scale, fit.visible);
    const double ratio = DrawnRatio();
    const QPoint imageAt = fit.placed.topLeft() + fit.visible.topLeft();
    for (const QRect& changed : scene_.LastChanged()) {
      unshown_ += QRectF(QPointF(changed.translated(imageAt).topLeft()) / ratio, QSizeF(changed.size()) / ratio)
                      .toAlignedRect();
    }
  } else {
    unshown_ = rect();
  }
  keptKey_ = key;
}

void PictureView::Prepare() {
  try {
    KeepCurrentPicture();
  } catch (...) {
    // The paint draws it again and reports the failure where paints do.
    keptKey_.reset();
  }
}

void PictureView::ShowNow() {
  Prepare();
  const QRegion changed = std::exchange(unshown_, QRegion());
  if (!changed.isEmpty() && keptKey_ == CurrentFrameKey()) {
    repaint(changed);
  } else {
    repaint();
  }
}

bool PictureView::ShowsCurrent() const { return unshown_.isEmpty() && keptKey_ == CurrentFrameKey(); }

void PictureView::Forget() {
  keptKey_.reset();
  readOutsKey_.reset();
  update();
}

void PictureView::PrepareLabelsOf(const CalendarState& state) {
  const PictureFit fit = CurrentFit();
  if (!(fit.scale > 0.0)) return;
  try {
    scene_.PrepareLabels(state, kPictureSize.width(), kPictureSize.height(), fit.scale, fit.visible);
  } catch (...) {
    // Nothing is lost: the picture itself draws them, and reports what fails.
  }
}

void PictureView::PaintReadOutsOver(QPainter& painter) {
  const PictureFit unzoomed = FitPicture(kPictureSize, size(), DrawnRatio());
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
      readOuts_.push_back(
          {scene_.RenderReadOuts(state_, kPictureSize.width(), kPictureSize.height(), unzoomed.scale, pixels),
           pixels.topLeft()});
    }
    readOutsKey_ = key;
  }
  const double ratio = DrawnRatio();
  for (const auto& [pixels, at] : readOuts_) {
    DrawDevicePixels(painter, QPointF(unzoomed.placed.topLeft() + at) / ratio, pixels, ratio);
  }
}

void PictureView::PaintPicture(QPainter& painter) {
  // The whole picture, scaled to fit the view and drawn at that scale,
  // drawn anew only when something it shows has changed.
  try {
    KeepCurrentPicture();
  } catch (...) {
    painter.fillRect(rect(), Qt::white);  // no stale pixels under the error box
    throw;
  }
  PaintFitted(painter, kept_, CurrentFit(), DrawnRatio(), size());
  if (zoom_ > 1.0) PaintReadOutsOver(painter);
}

void PictureView::paintEvent(QPaintEvent*) {
  ++paintCount_;
  QPainter painter(this);
  run_([this, &painter] { PaintPicture(painter); });
  if (hasFocus()) {
    // The picture takes keys now: a frame in the highlight colour says so.
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
}

QRect PictureView::ViewRectOf(const QRectF& pictureRect) const {
  const PictureFit fit = FitPicture(kPictureSize, size(), DrawnRatio());
  return QRectF(BoxPointOf(fit, pictureRect.topLeft(), DrawnRatio()),
                BoxPointOf(fit, pictureRect.bottomRight(), DrawnRatio()))
      .toAlignedRect()
      .intersected(rect());
}

namespace {

QRectF AreaOf(const std::vector<PictureItem>& items, PictureItemKind kind) {
  QRectF area;
  for (const PictureItem& item : items) {
    if (item.kind == kind) area |= item.area.boundingRect();
  }
  return area;
}

// Kept free around a note, in the picture's own pixels.
constexpr double kNoteMargin = 6.0;

}  // namespace

QRect PictureView::ClearAreaAtTop() const {
  const std::vector<PictureItem> items = PictureItemsOf(state_, kPictureSize.width(), kPictureSize.height());
  const SceneLayout layout = SceneLayoutOf(kPictureSize.width(), kPictureSize.height());
  const QRectF tzolkin = AreaOf(items, PictureItemKind::TzolkinReadOut);
  const QRectF haab = AreaOf(items, PictureItemKind::HaabReadOut);
  return ViewRectOf(QRectF(QPointF(tzolkin.right() + kNoteMargin, kNoteMargin),
                           QPointF(haab.left() - kNoteMargin, layout.ring.y - kRingOuterRadius)));
}

QRect PictureView::ClearAreaAtFoot() const {
  const std::vector<PictureItem> items = PictureItemsOf(state_, kPictureSize.width(), kPictureSize.height());
  const SceneLayout layout = SceneLayoutOf(kPictureSize.width(), kPictureSize.height());
  const QRectF left = AreaOf(items, PictureItemKind::LongCountReadOut) | AreaOf(items, PictureItemKind::LongCountGlyph);
  const QRectF date = AreaOf(items, PictureItemKind::DateReadOut);
  return ViewRectOf(QRectF(QPointF(left.right() + kNoteMargin, layout.ring.y + kRingOuterRadius),
                           QPointF(date.left() - kNoteMargin, kPictureSize.height() - kNoteMargin)));
}

int PictureView::RoomTextPixels() const {
  const int screenHeight = screen() != nullptr ? screen()->geometry().height() : 0;
  return std::max(fontInfo().pixelSize(), (screenHeight + 44) / 45);
}

QString PictureView::HintAt(QPointF at) const {
  const QPointF point = PicturePointOf(CurrentFit(), at, DrawnRatio());
  const std::vector<PictureItem> items = PictureItemsOf(state_, kPictureSize.width(), kPictureSize.height());
  const PictureItem* item = PictureItemAt(items, point);
  return item != nullptr ? PictureNames::Of(*item, scene_.Style().numerals) : QString();
}

bool PictureView::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    QString hint;
    run_([&] { hint = HintAt(help->pos()); });
    if (hint.isEmpty()) {
      QToolTip::hideText();
    } else {
      // Shown until the pointer leaves the few pixels around where it rests.
      QToolTip::showText(help->globalPos(), hint, this, QRect(help->pos() - QPoint(4, 4), QSize(9, 9)));
    }
    return true;
  }
  return QWidget::event(event);
}

void PictureView::focusInEvent(QFocusEvent* event) {
  update();
  QWidget::focusInEvent(event);
}

void PictureView::focusOutEvent(QFocusEvent* event) {
  update();
  QWidget::focusOutEvent(event);
}

void PictureView::ZoomTo(double zoom, std::optional<QPointF> at) {
  zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
  if (at) {
    focus_ = FocusZoomedAt(kPictureSize, size(), DrawnRatio(), CurrentFit(), zoom, *at);
  } else {
    const PixelPoint mesh = MeshOf(SceneLayoutOf(kPictureSize.width(), kPictureSize.height()));
    focus_ = QPointF(mesh.x, mesh.y);
  }
  zoom_ = zoom;
  update();
}

void PictureView::ZoomIn() { ZoomTo(zoom_ * kZoomStep); }
void PictureView::ZoomOut() { ZoomTo(zoom_ / kZoomStep); }

void PictureView::ZoomToFit() {
  ZoomTo(1.0);
  focus_.reset();
}

void PictureView::PanBy(QPointF shift) {
  if (zoom_ <= 1.0) return;
  focus_ = FocusPannedBy(CurrentFit(), size(), DrawnRatio(), shift);
  update();
}

void PictureView::PanStep(int right, int down) {
  // The picture moves the other way: the view goes right.
  PanBy(QPointF(-right * width(), -down * height()) * kPanKeyShare);
}

QPointF PictureView::Focus() const {
  return PicturePointOf(CurrentFit(), QPointF(width(), height()) / 2, DrawnRatio());
}

void PictureView::wheelEvent(QWheelEvent* event) {
  const QPoint eighths = event->angleDelta();
  const QPointF at = event->position();
  const bool shifted = event->modifiers() & Qt::ShiftModifier;
  run_([&] {
    if (shifted) {
      // Some systems turn a wheel held with Shift into a sideways one.
      PanBy(QPointF(eighths.x(), eighths.y()) * (kPanPerNotch / kWheelNotch));
    } else if (eighths.y() != 0) {
      ZoomTo(zoom_ * std::pow(kZoomStep, static_cast<double>(eighths.y()) / kWheelNotch), at);
    }
  });
  event->accept();
}

void PictureView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dragFrom_ = event->position();
  QWidget::mousePressEvent(event);
}

void PictureView::mouseMoveEvent(QMouseEvent* event) {
  if (dragFrom_ && (event->buttons() & Qt::LeftButton)) {
    const QPointF shift = event->position() - *dragFrom_;
    dragFrom_ = event->position();
    run_([this, shift] { PanBy(shift); });
  }
  QWidget::mouseMoveEvent(event);
}

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dragFrom_.reset();
  QWidget::mouseReleaseEvent(event);
}

}  // namespace quoravel
