/*
 * A translucent label over the foot of the picture lists each command the table marks for the
 * presentation hint, with its first key. ShowAndFade fills in the text and places the label, shows
 * it fully opaque, and after kShown starts a kFade opacity animation whose end hides it; Place
 * keeps it centred and re-wraps it to the picture's width.
 */
#include "shell/presentation_hint.h"

#include <QGraphicsOpacityEffect>
#include <QPalette>
#include <QPropertyAnimation>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <chrono>

#include "shell/window_commands.h"

namespace quoravel {

namespace {

// How long the hint stays, and how long it fades.
constexpr std::chrono::milliseconds kShown(4000);
constexpr std::chrono::milliseconds kFade(1000);
// Kept free around it, in logical pixels.
constexpr int kSpace = 24;

}  // namespace

PresentationHint::PresentationHint(QWidget* picture) : QLabel(picture) {
  setObjectName(QStringLiteral("presentationHint"));
  setAutoFillBackground(true);
  QPalette hint = palette();
  hint.setColor(QPalette::Window, QColor(0, 0, 0, 200));
  hint.setColor(QPalette::WindowText, Qt::white);
  setPalette(hint);
  setMargin(10);
  setWordWrap(true);
  setAlignment(Qt::AlignCenter);
  setGraphicsEffect(new QGraphicsOpacityEffect(this));
  hide();
}

void PresentationHint::ShowAndFade() {
  QStringList keys;
  for (const WindowCommand& command : WindowCommands()) {
    if (!command.inPresentationHint) continue;
    // section(", ", 0, 0) keeps the first of the listed key names, so "F5, Ctrl+P" shows as "F5".
    keys << QStringLiteral("%1  %2").arg(CommandKeyNames(command).section(QStringLiteral(", "), 0, 0),
                                        CommandText(command, true));
  }
  setText(keys.join(QStringLiteral("    ")));
  Place();
  auto* opacity = static_cast<QGraphicsOpacityEffect*>(graphicsEffect());
  opacity->setOpacity(1.0);
  show();
  raise();
  auto* fade = new QPropertyAnimation(opacity, "opacity", this);
  fade->setStartValue(1.0);
  fade->setEndValue(0.0);
  fade->setDuration(kFade.count());
  connect(fade, &QPropertyAnimation::finished, this, &QWidget::hide);
  // Each call starts a new animation, which deletes itself once stopped.
  QTimer::singleShot(kShown, fade, [fade] { fade->start(QAbstractAnimation::DeleteWhenStopped); });
}

void PresentationHint::Place() {
  const QWidget* picture = parentWidget();
  // Never narrower than one pixel; a picture 400 wide allows 352.
  setMaximumWidth(std::max(1, picture->width() - 2 * kSpace));
  // Sizing to the full width with no height, and then adjusting, lets the word wrap choose the
  // height.
  resize(maximumWidth(), 0);
  adjustSize();
  // The top is held at 0 when the hint is taller than the room left above the margin.
  move((picture->width() - width()) / 2, std::max(0, picture->height() - height() - kSpace));
}

}  // namespace quoravel
