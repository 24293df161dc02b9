/*
 * Shows a note over the picture in white on a translucent black box and fades it out with an
 * opacity animation. Show stops any running timer and fade, restores full opacity, sizes the font
 * and margin, places the note and raises it. ShowFor then starts a one-shot timer whose timeout
 * starts the one-second fade, whose end hides the label; ShowKept starts no timer. While visible,
 * the note places itself again whenever the picture is resized.
 */
#include "shell/picture_note.h"

#include <QEvent>
#include <QFont>
#include <QGraphicsOpacityEffect>
#include <QPalette>
#include <QPropertyAnimation>
#include <QTimer>
#include <algorithm>

namespace quoravel {

namespace {

constexpr std::chrono::milliseconds kFade(1000);

}  // namespace

PictureNote::PictureNote(QWidget* picture, const char* name, Area area, bool fromFoot)
    : QLabel(picture), area_(std::move(area)), fromFoot_(fromFoot), shown_(new QTimer(this)), fade_(nullptr) {
  picture->installEventFilter(this);
  setObjectName(QString::fromLatin1(name));
  setAutoFillBackground(true);
  QPalette note = palette();
  note.setColor(QPalette::Window, QColor(0, 0, 0, 200));
  note.setColor(QPalette::WindowText, Qt::white);
  setPalette(note);
  setWordWrap(true);
  setAlignment(Qt::AlignCenter);
  setTextFormat(Qt::RichText);
  auto* opacity = new QGraphicsOpacityEffect(this);
  setGraphicsEffect(opacity);
  fade_ = new QPropertyAnimation(opacity, "opacity", this);
  fade_->setStartValue(1.0);
  fade_->setEndValue(0.0);
  fade_->setDuration(static_cast<int>(kFade.count()));
  connect(fade_, &QPropertyAnimation::finished, this, &QWidget::hide);
  shown_->setSingleShot(true);
  connect(shown_, &QTimer::timeout, fade_, [this] { fade_->start(); });
  hide();
}

void PictureNote::Show(const QString& text, int pixelSize) {
  shown_->stop();
  fade_->stop();
  // A note that replaces one caught mid-fade would otherwise stay as faint as that fade left it,
  // since stopping leaves the opacity where it was.
  static_cast<QGraphicsOpacityEffect*>(graphicsEffect())->setOpacity(1.0);
  QFont font = this->font();
  font.setPixelSize(pixelSize);
  setFont(font);
  // The margin is a third of the letter height, at least 4: 24 pixel letters get 8, 9 pixel
  // letters get 4.
  setMargin(std::max(4, pixelSize / 3));
  setText(text);
  Place();
  show();
  raise();
}

void PictureNote::ShowFor(const QString& text, int pixelSize, std::chrono::milliseconds shown) {
  Show(text, pixelSize);
  shown_->start(shown);
}

void PictureNote::ShowKept(const QString& text, int pixelSize) { Show(text, pixelSize); }

// The width is fixed to the area's before adjustSize, so the wrapped height is measured for that
// width. From the foot, the bottom edge lands on the area's: an area at top 300, 100 high, and a
// 40 high note give top 360. The top is never above 0.
void PictureNote::Place() {
  const QRect area = area_();
  setMaximumWidth(std::max(1, area.width()));
  resize(maximumWidth(), 0);
  adjustSize();
  const int top = fromFoot_ ? area.bottom() + 1 - height() : area.top();
  move(area.left() + (area.width() - width()) / 2, std::max(0, top));
}

bool PictureNote::eventFilter(QObject* watched, QEvent* event) {
  // Only the picture's resizes while the note is shown re-place it; every event then goes on to
  // QLabel's own filter.
  if (watched == parent() && event->type() == QEvent::Resize && isVisible()) Place();
  return QLabel::eventFilter(watched, event);
}

}  // namespace quoravel
