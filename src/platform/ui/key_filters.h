// What the windows' KeyPress handlers did to keys: upper-casing letters,
// refusing non-digits, and a whole window refusing the apostrophe (which
// would otherwise end up inside the SQL text the window composes).
#pragma once

#include <Qt>

class QLineEdit;
class QWidget;

namespace ui {

// Typed letters become capitals; text set by code is left alone. Any box
// that takes typing (a line or a several-line box).
void upperCaseKeys(QWidget* edit);

// Only digits may be typed (and, when allowed, one decimal point); editing
// keys (Backspace, arrows, Ctrl shortcuts) still work.
void digitsOnlyKeys(QLineEdit* edit, bool allowDecimalPoint = false);

// Swallows the apostrophe key in the window and every child, including
// children added later. The filter goes away with the window.
void dropApostropheKeys(QWidget* window);

// Return on the main keys or Enter on the keypad: both are VB's vbKeyReturn.
inline bool isEnterKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace ui
