// The keyboard's lock keys as the window system knows them, so what a panel
// shows is the keyboard's state, not a guess from the letters typed (a box
// that upper-cases what is typed would light Caps Lock with the key off).
#pragma once

#include <optional>

namespace ui {

enum class LockKey { CapsLock, NumLock };

// Read from the X display's keyboard indicators; nothing where the window
// system does not tell a program (offscreen, Wayland) or the read fails.
std::optional<bool> readLockKey(LockKey key);

}  // namespace ui
