// The keys as the windows were designed for them, on a Windows desktop, for
// every window and dialog at once (workspace windows and modal dialogs
// alike): Enter on a focused push button is its click, as Space is; Tab and
// Shift+Tab leave a grid or a several-line box for the next or the previous
// control instead of walking its cells or being typed into it; a key
// pressed with Alt never types (Alt with a letter no caption holds does
// nothing, as on the desktop, rather than replacing a box's text). Where a
// window gives Enter its own meaning in a box or a grid, that box or grid
// sees its keys as before: these rules act only on the keys named here.
#pragma once

class QApplication;

namespace ui {

// Puts the rules on every window of the application, present and future.
void installKeyboardRules(QApplication& app);

}  // namespace ui
