// The one rule for free text, in every box and grid cell of the program,
// typed, pasted or set by code (a value loaded from the database): no control
// character is kept. A Tab, or a line break in a one-line box, becomes a blank
// so the words on either side stay apart (a CR LF pair is one line break); a
// several-line box keeps its line breaks. A NUL, an escape and the other
// control characters are nothing the nurse can see and go. A box with a
// column behind it also holds no more than the column (see whole_characters.h
// for where a text may be cut).
#pragma once

#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QTextEdit;
class QWidget;

namespace ui {

// What a one-line box keeps of the text.
QString oneLineText(const QString& text);
// What a several-line box keeps of the text: its line breaks as LF.
QString severalLineText(const QString& text);

// The rule on one box; its text now and whatever it takes later. A line box
// keeps the limit its maxLength set, if any, cutting between whole characters.
void freeText(QLineEdit* box);
void freeText(QPlainTextEdit* box);
void freeText(QTextEdit* box);

// The rule on every line box and text box of a window or page (a line box
// with a validator of its own holds a number, not free text, and is left to
// it). Called once its boxes are made, before any is filled.
void freeTextBoxes(QWidget* root);

// The rule with a column behind the box: at most maxLength UTF-16 units, typed,
// pasted or set by code; what goes over is taken back from the end of what
// came in. Called again, the new limit replaces the old (and cuts what is
// over it). A line box's limit is its validator, not its maxLength.
void limitLength(QPlainTextEdit* box, int maxLength);
void limitLength(QLineEdit* box, int maxLength);

}  // namespace ui
