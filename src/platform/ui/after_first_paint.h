// Work the nurse does not wait for, kept out of a window's first showing:
// run once the widget has been painted for the first time, in a turn of the
// event loop of its own after the one that painted (and showed) it.
#pragma once

#include <functional>

class QWidget;

namespace ui {

// `work` runs once, after the first paint of `painted` (for a window shown
// at sign-in, its largest part: the whole window is painted and put on the
// screen in that same turn). Nothing runs if the widget goes first.
void AfterFirstPaint(QWidget& painted, std::function<void()> work);

}  // namespace ui
