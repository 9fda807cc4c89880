// How much of a long paste a free-text box keeps: its maximum length, found
// the way the nurse meets it (a line box or a several-line box alike).
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QWidget>

// A paste of the text into the emptied box; what the box holds after it.
inline QString PastedInto(QWidget* box, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->clear();
        line->insert(text);
        return line->text();
    }
    auto* several = qobject_cast<QPlainTextEdit*>(box);
    if (!several) return QString();
    several->clear();
    several->insertPlainText(text);
    return several->toPlainText();
}

// A paste of `length` characters into the emptied box; what the box holds after it.
inline QString PastedInto(QWidget* box, int length, QChar fill = QLatin1Char('A')) {
    return PastedInto(box, QString(length, fill));
}

// The characters a box keeps of a paste far longer than any column.
inline int HeldLength(QWidget* box) {
    return int(PastedInto(box, 10000).size());
}
