// Whether a label shows its text whole in the box it is laid out in: wrapped
// at word breaks when it wraps, on one line when it does not, measured in the
// label's own font inside its frame, margin and indent as QLabel draws it.
#pragma once

#include "platform/ui/entry_grid/entry_grid.h"
#include "platform/ui/flex_grid_model.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QStringList>

inline QRect LabelTextBox(const QLabel& label) {
    QRect box =
        label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0)
        indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - label.margin();
    if (indent > 0) {
        const Qt::Alignment align = label.alignment();
        if (align & Qt::AlignLeft) box.setLeft(box.left() + indent);
        if (align & Qt::AlignRight) box.setRight(box.right() - indent);
        if (align & Qt::AlignTop) box.setTop(box.top() + indent);
        if (align & Qt::AlignBottom) box.setBottom(box.bottom() - indent);
    }
    return box;
}

inline bool ShowsWhole(const QLabel& label) {
    const QRect box = LabelTextBox(label);
    const int flags = int(label.alignment()) | (label.wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect needed = label.fontMetrics().boundingRect(box, flags, label.text());
    return needed.width() <= box.width() && needed.height() <= box.height();
}

// The hints of an entry grid that its window's hint box cuts, each shown in
// turn by placing the box on its column, with the window shown small (a
// maximised window on a small ward screen). The first row holds an item, so
// the box opens on every column that asks for one.
inline QStringList HintsCut(QWidget& window, ui::EntryGrid& grid, const QLabel& box) {
    window.resize(1024, 600);
    window.show();
    QCoreApplication::processEvents();
    const int itemColumn = grid.config().itemColumn;
    if (itemColumn >= 0 && grid.grid().TextMatrix(1, itemColumn).trimmed().isEmpty())
        grid.grid().setTextMatrix(1, itemColumn, QStringLiteral("ITEM"));
    QStringList cut;
    // From the last column back: the first column's hint is then shown afresh,
    // not left standing as the window's load wrote it.
    const auto& hints = grid.config().hints;
    for (auto at = hints.rbegin(); at != hints.rend(); ++at) {
        const auto& [col, hint] = *at;
        grid.PutTextBox(col, 1);
        QCoreApplication::processEvents();
        if (box.text() != hint)
            cut << QStringLiteral("%1 (shows: %2)").arg(hint, box.text());
        else if (!ShowsWhole(box))
            cut << QStringLiteral("%1 (%2x%3)")
                       .arg(hint)
                       .arg(LabelTextBox(box).width())
                       .arg(LabelTextBox(box).height());
    }
    return cut;
}
