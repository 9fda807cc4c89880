// The station's windows live inside the main window's workspace, maximised;
// without a main window (tests, tools) they stand alone.
#pragma once

#include <Qt>

class QMdiArea;
class QWidget;

namespace ui {

// The shown main window's workspace, found without the window knowing the shell; null when none.
QMdiArea* mainWorkspace();

// Puts the window into the workspace once (in a frame that goes when the window goes) and shows
// it maximised, in front and active; a window already there is only brought forward. With no
// workspace the window shows on its own. Once open, the window is sent an activation
// (QEvent::WindowActivate) each time it comes to the front within the workspace, as when
// the main window comes back to the front.
void showInWorkspace(QWidget* window, QMdiArea* area, Qt::WindowFlags frameFlags = {});

// Hides the window's frame (when it has one); the window shown before it comes forward, maximised
// again when the hidden one was, as the workspace keeps its windows.
void hideFromWorkspace(QWidget* window);

}  // namespace ui
