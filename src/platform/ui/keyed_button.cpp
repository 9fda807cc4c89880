#include "keyed_button.h"

#include "key_filters.h"

#include <QKeyEvent>
#include <QLabel>
#include <QObject>
#include <utility>

namespace ui {

namespace {

class PressedByKeys : public QObject {
public:
    PressedByKeys(QLabel* caption, std::function<void()> click)
        : QObject(caption), click_(std::move(click)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool presses = isEnterKey(key->key()) || key->key() == Qt::Key_Space;
        if (!presses || key->modifiers() & ~Qt::KeypadModifier) return QObject::eventFilter(watched, event);
        // The click may close the window and the caption with it.
        const std::function<void()> click = click_;
        click();
        return true;
    }

private:
    std::function<void()> click_;
};

}  // namespace

void pressableByKeys(QLabel* caption, std::function<void()> click) {
    caption->installEventFilter(new PressedByKeys(caption, std::move(click)));
    caption->setFocusPolicy(Qt::StrongFocus);
    caption->setStyleSheet(
        QStringLiteral("QLabel { border: 1px solid transparent; }"
                       "QLabel:focus { border: 1px dotted palette(text); }"));
}

}  // namespace ui
