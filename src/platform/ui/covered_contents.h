// Where the desktop does not keep each window's picture itself, a window with
// a small shaped one floating over it (the genie) is exposed at each of the
// figure's moves and repaints the strip the figure uncovered, some ten times
// a second while it idles. Asked to keep the window's covered contents, the
// display puts that strip back on its own; where it cannot, nothing changes.
#pragma once

class QWidget;

namespace ui {

void KeepCoveredContents(QWidget* window);

}  // namespace ui
