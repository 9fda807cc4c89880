#include "keyed_button.h"

#include "key_filters.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QObject>
#include <utility>

namespace ui {

namespace {

class PressedByKeys : public QObject {
public:
    PressedByKeys(QWidget* control, std::function<void()> click)
        : QObject(control),
          ownSpace_(qobject_cast<QAbstractButton*>(control) != nullptr),
          click_(std::move(click)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool presses = isEnterKey(key->key()) || (key->key() == Qt::Key_Space && !ownSpace_);
        if (!presses || key->modifiers() & ~Qt::KeypadModifier) return QObject::eventFilter(watched, event);
        // The click may close the window and the control with it.
        const std::function<void()> click = click_;
        click();
        return true;
    }

private:
    bool ownSpace_;
    std::function<void()> click_;
};

}  // namespace

void pressableByKeys(QWidget* control, std::function<void()> click) {
    control->installEventFilter(new PressedByKeys(control, std::move(click)));
    if (qobject_cast<QLabel*>(control) == nullptr) {
        // A button keeps taking the focus from a click or not, as it did.
        control->setFocusPolicy(Qt::FocusPolicy(control->focusPolicy() | Qt::TabFocus));
        return;
    }
    control->setFocusPolicy(Qt::StrongFocus);
    control->setStyleSheet(
        QStringLiteral("QLabel { border: 1px solid transparent; }"
                       "QLabel:focus { border: 1px dotted palette(text); }"));
}

}  // namespace ui
