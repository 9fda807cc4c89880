// A control that acts as a button without being a push button (a caption
// drawn over a picture, a tool button) taken into the Tab order: Enter on it
// is its click, and Space too where the control is no button of its own
// (a button clicks on Space itself). A caption shows a frame while it has
// the focus, as a push button shows its focus.
#pragma once

#include <functional>

class QWidget;

namespace ui {

void pressableByKeys(QWidget* control, std::function<void()> click);

}  // namespace ui
