// Small text and widget helpers of the shared module; none touches the database.
#pragma once

#include "platform/db/value.h"

#include <QColor>
#include <QString>

class QProgressBar;
class QTextEdit;

// A null becomes a single blank, anything else its text; the caller's value
// is replaced by the result. A null therefore counts as filled (" " is not "").
QString NullToSpace(db::Value& value);

// Writes the text at the caret in the given format (after the selection, or
// before it with prepend), leaving the caret behind it.
void AppendClinicalText(QTextEdit& box, const QString& text, qint16 size, const QString& fontName,
                        const QColor& colour, bool bold, bool prepend = false);

// Alignment 1: the trimmed text padded with blanks to the width, or the text
// unchanged when it is not shorter. Any other alignment gives "".
QString PadTextRight(const QString& text, qint16 width, qint16 alignment);

// The text cut to a column of `width` characters, so that the server stores it
// rather than refusing the whole row; a character (an emoji, a letter with its
// accent) is never cut in half.
QString CutToColumn(const QString& text, int width);

// Range 0 .. last - first + 1; last 0 keeps the bar's range. Throws
// ui::VbError (overflow) when the count does not fit 16 bits.
void SetProgressRange(QProgressBar& bar, qint16 first, qint16 last);
