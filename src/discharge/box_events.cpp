/*
 * Gives event filters two tests on Qt events and builds rows of buttons that share one handler.
 */
#include "box_events.h"

#include "platform/ui/key_filters.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace discharge {

bool IsEnterPress(const QEvent* event) {
    // The type is tested first because the cast to QKeyEvent holds only for key events.
    return event->type() == QEvent::KeyPress && ui::isEnterKey(static_cast<const QKeyEvent*>(event)->key());
}

bool LeftForAnotherBox(const QEvent* event, const QWidget* window,
                       std::initializer_list<const QWidget*> exempt) {
    if (event->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    // Other reasons, such as another window becoming active or a popup opening, do not count as
    // leaving the box.
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::MouseFocusReason)
        return false;
    const QWidget* next = window->focusWidget();
    for (const QWidget* control : exempt)
        if (next == control) return false;
    return true;
}

QVector<QPushButton*> ButtonArray(QWidget* parent, const QStringList& captions,
                                  const std::function<void(int index)>& handler) {
    QVector<QPushButton*> buttons;
    for (const QString& caption : captions) {
        auto* button = new QPushButton(caption, parent);
        // In a dialog an auto-default button could be pressed by Enter typed in a box.
        button->setAutoDefault(false);
        // Taken before the button is appended, so the first gets 0; the lambda keeps its own copy
        // of the handler.
        const int index = int(buttons.size());
        QObject::connect(button, &QPushButton::clicked, parent, [handler, index] { handler(index); });
        buttons << button;
    }
    return buttons;
}

}  // namespace discharge
