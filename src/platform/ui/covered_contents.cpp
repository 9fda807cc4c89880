/*
 * Asks the X server, in a build with XCB and given a connection, to keep a window's covered pixels
 * while it is mapped; otherwise does nothing.
 */
#include "platform/ui/covered_contents.h"

#include <QWidget>

#ifdef WARD_HAVE_XCB
#include "platform/ui/x11_connection.h"
#endif

namespace ui {

void KeepCoveredContents(QWidget* window) {
#ifdef WARD_HAVE_XCB
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) return;
    const uint32_t whileShown = XCB_BACKING_STORE_WHEN_MAPPED;
    xcb_change_window_attributes(connection, xcb_window_t(window->winId()), XCB_CW_BACKING_STORE,
                                 &whileShown);
    // XCB only queues the request; the flush sends it now.
    xcb_flush(connection);
#else
    (void)window;
#endif
}

}  // namespace ui
