#include "shell/display_sync.h"

#include <QGuiApplication>
#include <cstdlib>
#include <xcb/xcb.h>

namespace quoravel {

void WaitForDisplay() {
  const auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                       : nullptr;
  if (x11 == nullptr || x11->connection() == nullptr) return;
  xcb_connection_t* connection = x11->connection();
  // A reply comes only after every earlier request has been carried out.
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

}  // namespace quoravel
