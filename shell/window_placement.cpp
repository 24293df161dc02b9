#include "shell/window_placement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <xcb/xcb.h>

namespace quoravel {

namespace {

// The X connection when the program runs on X11, else null.
xcb_connection_t* X11Connection() {
  const auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 != nullptr ? x11->connection() : nullptr;
}

}  // namespace

WindowPlacement::WindowPlacement(QWidget& window, std::function<QSize(QSize room)> clientFor)
    : window_(window), clientFor_(std::move(clientFor)) {}

WindowPlacement::~WindowPlacement() { StopWatching(); }

QMargins WindowPlacement::FrameMargins() const {
  // On a scaled screen the frame's logical size is rounded: a pixel more
  // is kept free on each side.
  const int spare = window_.devicePixelRatioF() != 1.0 ? 1 : 0;
  const QWindow* handle = window_.windowHandle();
  const QMargins known = handle != nullptr ? handle->frameMargins() : QMargins();
  if (known.isNull()) {
    return QMargins(spare, window_.style()->pixelMetric(QStyle::PM_TitleBarHeight) + spare, spare, spare);
  }
  return known + QMargins(spare, spare, spare, spare);
}

bool WindowPlacement::FrameKnown() const {
  return window_.windowHandle() != nullptr && !window_.windowHandle()->frameMargins().isNull();
}

void WindowPlacement::Place(const QRect& room, std::optional<QPoint> topLeft) {
  if (window_.isFullScreen() || window_.isMaximized()) return;
  const QMargins frame = FrameMargins();
  const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
  const QSize client = clientFor_(room.size() - frameSize).expandedTo(window_.minimumSize());
  if (client != window_.size()) window_.resize(client);
  QRect placed(QPoint(0, 0), client + frameSize);
  if (topLeft) {
    placed.moveTopLeft(*topLeft);
  } else {
    placed.moveCenter(room.center());
  }
  // Within the free area, the top-left corner first.
  placed.moveLeft(std::max(room.left(), std::min(placed.left(), room.right() + 1 - placed.width())));
  placed.moveTop(std::max(room.top(), std::min(placed.top(), room.bottom() + 1 - placed.height())));
  // move() places the frame's top-left; the spare pixel stays outside it.
  const int spare = frame.left() - (FrameKnown() ? window_.windowHandle()->frameMargins().left() : 0);
  window_.move(placed.topLeft() + QPoint(spare, spare));
}

void WindowPlacement::PlaceBeforeShowing() {
  if (placed_) return;
  placed_ = true;
  if (const QScreen* screen = window_.screen()) Place(screen->availableGeometry(), std::nullopt);
  // The window manager frames the window a moment after it is shown: its
  // frame becomes known when the window is first exposed, or on X11 when
  // the manager sets the window's frame extents.
  window_.installEventFilter(this);
  if (xcb_connection_t* connection = X11Connection()) {
    constexpr char kName[] = "_NET_FRAME_EXTENTS";
    if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, std::strlen(kName), kName), nullptr)) {
      frameExtentsAtom_ = reply->atom;
      std::free(reply);
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  watching_ = true;
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event) {
  // The native window exists once the window is shown.
  if (watched == &window_ && event->type() == QEvent::Show && window_.windowHandle() != nullptr) {
    window_.windowHandle()->installEventFilter(this);
  }
  if (watched == window_.windowHandle() && event->type() == QEvent::Expose && FrameKnown()) CorrectOnce();
  return QObject::eventFilter(watched, event);
}

bool WindowPlacement::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t" || frameExtentsAtom_ == 0) return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
  const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
  if (property->atom != frameExtentsAtom_ || property->window != window_.internalWinId()) return false;
  // Qt reads the new extents as it handles the event; the frame is looked
  // at once it has.
  QMetaObject::invokeMethod(
      this, [this] { if (FrameKnown()) CorrectOnce(); }, Qt::QueuedConnection);
  return false;
}

void WindowPlacement::CorrectOnce() {
  if (settled_) return;
  settled_ = true;
  StopWatching();
  const QScreen* screen = window_.screen();
  if (screen == nullptr || window_.isFullScreen() || window_.isMaximized()) return;
  if (screen->availableGeometry().contains(window_.geometry().marginsAdded(FrameMargins()))) return;
  Place(screen->availableGeometry(), window_.geometry().topLeft() - QPoint(FrameMargins().left(), FrameMargins().top()));
}

void WindowPlacement::StopWatching() {
  if (!watching_) return;
  watching_ = false;
  window_.removeEventFilter(this);
  if (QWindow* handle = window_.windowHandle()) handle->removeEventFilter(this);
  if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->removeNativeEventFilter(this);
}

}  // namespace quoravel
