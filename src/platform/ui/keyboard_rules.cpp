#include "keyboard_rules.h"

#include "key_filters.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace ui {

namespace {

constexpr Qt::KeyboardModifiers kCommandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

bool isTabKey(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// The command buttons of a window; check boxes and option buttons keep Qt's
// keys (Enter does not tick them on the desktop either).
QAbstractButton* commandButton(QObject* receiver) {
    if (auto* push = qobject_cast<QPushButton*>(receiver)) return push;
    if (auto* tool = qobject_cast<QToolButton*>(receiver)) return tool;
    return nullptr;
}

// Qt moves the focus on Tab itself once a grid or a box no longer keeps the
// key, so the rule only takes the keeping away, at the first Tab it meets.
void letTabLeave(QObject* receiver) {
    if (auto* view = qobject_cast<QAbstractItemView*>(receiver))
        view->setTabKeyNavigation(false);
    else if (auto* box = qobject_cast<QPlainTextEdit*>(receiver))
        box->setTabChangesFocus(true);
    else if (auto* rich = qobject_cast<QTextEdit*>(receiver))
        rich->setTabChangesFocus(true);
}

// A letter, digit or sign with Alt held (and not Ctrl: Ctrl+Alt is AltGr on
// the desktop, which types). A caption holding the letter took it already as
// its shortcut; any other is no typing. Menus use the letter to choose.
bool typedWithAlt(QObject* receiver, const QKeyEvent* key) {
    const Qt::KeyboardModifiers held = key->modifiers();
    if (!(held & Qt::AltModifier) || (held & Qt::ControlModifier)) return false;
    if (key->text().isEmpty() || !key->text().at(0).isPrint()) return false;
    return receiver->isWidgetType() && !qobject_cast<QMenu*>(receiver) && !qobject_cast<QMenuBar*>(receiver);
}

// The rules for one key sent to `receiver`; true when the key was used up.
bool applyKeyboardRules(QObject* receiver, QKeyEvent* key) {
    if (typedWithAlt(receiver, key)) return true;
    if (isEnterKey(key->key()) && !(key->modifiers() & kCommandModifiers)) {
        QAbstractButton* button = commandButton(receiver);
        if (button == nullptr || !button->isEnabled()) return false;
        button->click();
        return true;
    }
    if (isTabKey(key)) letTabLeave(receiver);
    return false;
}

class KeyboardRules : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        return applyKeyboardRules(watched, static_cast<QKeyEvent*>(event));
    }
};

}  // namespace

void installKeyboardRules(QApplication& app) {
    app.installEventFilter(new KeyboardRules(&app));
}

}  // namespace ui
