// The X connection Qt draws through, for the few requests made beside Qt's
// painting; none where the program runs on another kind of display.
#pragma once

#include <xcb/xcb.h>
#include <QGuiApplication>

namespace ui {

inline xcb_connection_t* X11Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

}  // namespace ui
