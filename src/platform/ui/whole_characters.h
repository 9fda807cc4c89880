// Where a free-text box, or text on its way to a column, may be cut: only
// between whole characters as the nurse sees them (a letter with its accents,
// an emoji with both its UTF-16 halves), never inside one. A width counts
// UTF-16 units, as a line box's maxLength does: no more than the characters
// the embedded hospital counts, or the bytes a single-byte code page stores on
// the server (where a character it lacks becomes one "?").
#pragma once

#include <QString>

namespace ui {

// The start of the text ending on a whole character, at most `width` units long.
QString leftWhole(const QString& text, int width);

// The part of an edit to take back so the text keeps at most `limit` units.
struct Overflow {
    qsizetype start = 0;
    qsizetype length = 0;  // 0: the edit fits
};

// An edit turned `before` into `after`: what went over the limit is taken from
// the end of what it put in, whole characters only; text that was there before
// stays as it was. When the text outside the edit is over the limit on its own
// (a lowered limit), everything past the last whole character that fits goes.
Overflow overflowOf(const QString& before, const QString& after, int limit);

}  // namespace ui
