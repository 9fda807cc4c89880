#include "key_filters.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace ui {

namespace {

bool isTyping(const QKeyEvent* key) {
    if (key->text().isEmpty()) return false;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    return key->text().at(0).isPrint();
}

class UpperCaseFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || resending_) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const QString upper = key->text().toUpper();
        if (!isTyping(key) || upper == key->text()) return false;
        QKeyEvent capital(QEvent::KeyPress, key->key(), key->modifiers(), upper, key->isAutoRepeat(),
                          ushort(key->count()));
        resending_ = true;
        QCoreApplication::sendEvent(watched, &capital);
        resending_ = false;
        return true;
    }

private:
    bool resending_ = false;
};

class DigitsFilter : public QObject {
public:
    DigitsFilter(QLineEdit* edit, bool allowDecimalPoint)
        : QObject(edit), edit_(edit), point_(allowDecimalPoint) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!isTyping(key)) return false;
        for (const QChar c : key->text()) {
            if (c.isDigit()) continue;
            if (point_ && c == QLatin1Char('.') && !textKeptAfterTyping().contains(QLatin1Char('.')))
                continue;
            return true;
        }
        return false;
    }

private:
    // The selected text is replaced by what is typed, so a point inside it does not count.
    QString textKeptAfterTyping() const {
        QString text = edit_->text();
        if (edit_->hasSelectedText()) text.remove(edit_->selectionStart(), edit_->selectedText().size());
        return text;
    }

    QLineEdit* edit_;
    bool point_;
};

// Installed on the application so that children added later are covered too.
class ApostropheFilter : public QObject {
public:
    explicit ApostropheFilter(QWidget* window) : QObject(window), window_(window) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        if (static_cast<QKeyEvent*>(event)->text() != QLatin1String("'")) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        return widget && (widget == window_ || window_->isAncestorOf(widget));
    }

private:
    QWidget* window_;
};

}  // namespace

void upperCaseKeys(QWidget* edit) {
    edit->installEventFilter(new UpperCaseFilter(edit));
}

void digitsOnlyKeys(QLineEdit* edit, bool allowDecimalPoint) {
    edit->installEventFilter(new DigitsFilter(edit, allowDecimalPoint));
}

void dropApostropheKeys(QWidget* window) {
    new ApostropheFilter(window);
}

}  // namespace ui
