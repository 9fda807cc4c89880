// A box whose text is usually retyped whole (a user ID, a password, a search
// name): entering it by Tab, by its label's letter or by a click (also the
// click that makes its window active) selects all of it, so what is typed
// next replaces the old text instead of being appended to it.
#pragma once

class QLineEdit;

namespace ui {

// The click that enters the box selects its text rather than
// placing the caret; once inside, clicks and drags edit as usual. The filter
// goes away with the box.
void selectAllOnEntry(QLineEdit* edit);

}  // namespace ui
