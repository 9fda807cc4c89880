// A caption drawn over a picture that acts as a button, taken into the Tab
// order: Enter or Space on it is its click, and it shows a frame while it has
// the focus, as a push button shows its focus. (A real button needs none of
// this: Enter on a focused button is its click everywhere, keyboard_rules.h.)
#pragma once

#include <functional>

class QLabel;

namespace ui {

void pressableByKeys(QLabel* caption, std::function<void()> click);

}  // namespace ui
