// Closing a window gives the focus back to the control that had it when the
// window opened, as the desktop the windows were designed for does: the
// readings a nurse types next go where she was typing, not to whichever
// button the window behind happens to offer first.
#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {

// The control with the focus now, unless it lies inside `window` itself.
QPointer<QWidget> focusOutside(const QWidget* window);

// Gives the focus to the control when it can still take it (it is there,
// shown and enabled); otherwise the focus stays where it went.
void giveFocusBack(const QPointer<QWidget>& control);

// For a window that opens and closes in separate steps (a workspace window):
// the first keeps the control with the focus on the window, the second gives
// the focus back to it. Opening again while shown keeps what was kept.
void rememberFocusOnOpening(QWidget* window);
void giveFocusBackOnClosing(QWidget* window);

}  // namespace ui
