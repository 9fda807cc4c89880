// The station's windows live inside the main window, maximised, as its
// children; without a main window (tests, tools) they stand alone.
#pragma once

class QWidget;

namespace shell {

// Puts the window into the main window's area once and shows it maximised
// in front; a window already there is only brought forward.
void ShowAsChild(QWidget* window);

}  // namespace shell
