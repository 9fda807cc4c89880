// A several-line text box of the chart's pages, read and written as one text
// like a single-line box, and locked against typing the way VB locks one.
#pragma once

#include <QPlainTextEdit>

namespace chart {

class TextBox : public QPlainTextEdit {
public:
    explicit TextBox(QWidget* parent, const QString& name) : QPlainTextEdit(parent) {
        setObjectName(name);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setTabChangesFocus(true);
    }

    QString text() const { return toPlainText(); }
    void setText(const QString& text) { setPlainText(text); }
    bool isLocked() const { return isReadOnly(); }
    void setLocked(bool locked) { setReadOnly(locked); }
};

}  // namespace chart
