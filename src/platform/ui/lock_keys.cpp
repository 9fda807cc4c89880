#include "lock_keys.h"

#include <QGuiApplication>

#ifdef WARD_HAVE_XKB
#include <X11/XKBlib.h>
#endif

namespace ui {

#ifdef WARD_HAVE_XKB
namespace {

Display* X11Display() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

// The indicator by the name the keyboard description gives it; nothing when
// the keyboard has no such indicator.
std::optional<bool> NamedIndicator(Display* display, const char* name) {
    const Atom atom = XInternAtom(display, name, True);
    if (atom == None) return std::nullopt;
    Bool on = False;
    if (!XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr)) return std::nullopt;
    return on != False;
}

}  // namespace

std::optional<bool> readLockKey(LockKey key) {
    Display* display = X11Display();
    if (display == nullptr) return std::nullopt;
    return NamedIndicator(display, key == LockKey::CapsLock ? "Caps Lock" : "Num Lock");
}
#else
std::optional<bool> readLockKey(LockKey) {
    return std::nullopt;
}
#endif

}  // namespace ui
