#include "focus_return.h"

#include <QApplication>

namespace ui {

namespace {

// Kept as a child of the window, so it goes with the window.
class FocusBeforeOpening : public QObject {
public:
    FocusBeforeOpening(QWidget* window, QPointer<QWidget> control) : QObject(window), control(control) {}
    QPointer<QWidget> control;
};

// Found by its C++ type: it has no meta-object of its own for findChild to tell it by.
FocusBeforeOpening* keptOn(QWidget* window) {
    for (QObject* child : window->children())
        if (auto* kept = dynamic_cast<FocusBeforeOpening*>(child)) return kept;
    return nullptr;
}

}  // namespace

QPointer<QWidget> focusOutside(const QWidget* window) {
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || focused == window || window->isAncestorOf(focused)) return nullptr;
    return focused;
}

void giveFocusBack(const QPointer<QWidget>& control) {
    if (control.isNull() || !control->isVisible() || !control->isEnabled()) return;
    control->setFocus(Qt::OtherFocusReason);
}

void rememberFocusOnOpening(QWidget* window) {
    if (window->isVisible()) return;
    delete keptOn(window);
    new FocusBeforeOpening(window, focusOutside(window));
}

void giveFocusBackOnClosing(QWidget* window) {
    FocusBeforeOpening* kept = keptOn(window);
    if (kept == nullptr) return;
    const QPointer<QWidget> control = kept->control;
    delete kept;
    giveFocusBack(control);
}

}  // namespace ui
