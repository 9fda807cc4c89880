/*
 * Turns database values and strings into text for the screen or for a column, writes formatted
 * text into an edit box and sets a progress bar's range; the functions share no state and need no
 * order of calls.
 */
#include "text_utilities.h"

#include "platform/ui/whole_characters.h"
#include "platform/vb/vb.h"
#include "platform/vb/vb_error.h"

#include <QProgressBar>
#include <QTextCursor>
#include <QTextEdit>
#include <limits>

namespace {

qint16 checkedInt16(int value) {
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        throw ui::VbError::overflow();
    return qint16(value);
}

}  // namespace

QString NullToSpace(db::Value& value) {
    const QString text = value.isNull() ? QStringLiteral(" ") : ui::Format(value);
    value = db::Value(text);
    return text;
}

void AppendClinicalText(QTextEdit& box, const QString& text, qint16 size, const QString& fontName,
                        const QColor& colour, bool bold, bool prepend) {
    QTextCursor cursor = box.textCursor();
    // Taken before the insert, which replaces the selection: it goes back in as part of the new
    // text, so nothing the user had marked is lost.
    const QString selected = cursor.selectedText();
    QTextCharFormat format;
    format.setFontFamilies({fontName});
    format.setForeground(colour);
    format.setFontPointSize(size);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    // The selected text keeps the new format too, as replacing the selection does.
    cursor.insertText(prepend ? text + selected : selected + text, format);
    // textCursor() hands out a copy, so the box's own caret moves only when the cursor is set
    // back.
    box.setTextCursor(cursor);
}

QString PadTextRight(const QString& text, qint16 width, qint16 alignment) {
    if (alignment != 1) return QString();
    const QString trimmed = ui::Trim(text);
    const int length = int(trimmed.size());
    // "AB" at width 5 gains three blanks; "AB " at width 2 is long enough once trimmed and comes
    // back with its blank.
    if (length >= width) return text;
    return trimmed + ui::Space(width - length);
}

QString CutToColumn(const QString& text, int width) {
    return ui::leftWhole(text, width);
}

void SetProgressRange(QProgressBar& bar, qint16 first, qint16 last) {
    if (last == 0) return;
    // Worked in int, so the sum itself cannot wrap: 1 to 10 gives 10, while -32768 to 32767 gives
    // 65536 and throws before the bar changes.
    const qint16 count = checkedInt16(int(last) - int(first) + 1);
    bar.setMinimum(0);
    bar.setMaximum(count);
}
