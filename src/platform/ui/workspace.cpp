#include "workspace.h"

#include "focus_return.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace ui {

QMdiArea* mainWorkspace() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* area = top->findChild<QMdiArea*>(); area != nullptr && top->isVisible()) return area;
    return nullptr;
}

void showInWorkspace(QWidget* window, QMdiArea* area, Qt::WindowFlags frameFlags) {
    rememberFocusOnOpening(window);
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    const bool framed = frame == nullptr && area != nullptr;
    if (framed) {
        frame = area->addSubWindow(window, frameFlags);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        // A window unloaded by code takes its frame with it.
        QObject::connect(window, &QObject::destroyed, frame, &QObject::deleteLater);
        // A frame going puts the main window's caption back bare; the window
        // left in front, maximised again, puts its title after it once more.
        QObject::connect(
            frame, &QObject::destroyed, area,
            [area] {
                QMdiSubWindow* front = area->activeSubWindow();
                if (front == nullptr || !front->isMaximized()) return;
                // Putting the title back moves no focus (it would land on the first control).
                const QPointer<QWidget> focused = QApplication::focusWidget();
                front->showNormal();
                front->showMaximized();
                giveFocusBack(focused);
            },
            Qt::QueuedConnection);
    }
    window->show();
    if (frame == nullptr) {
        window->raise();
        window->activateWindow();
        return;
    }
    frame->showMaximized();
    frame->raise();
    if (QMdiArea* own = frame->mdiArea()) own->setActiveSubWindow(frame);
    // The window system tells a window of the workspace only when the whole
    // main window comes back to the front. Coming to the front within the
    // workspace (Ctrl+Tab, a click on it, the window before it closing) is
    // its activation too, once it has opened.
    if (framed)
        QObject::connect(frame, &QMdiSubWindow::aboutToActivate, window, [window] {
            QEvent activation(QEvent::WindowActivate);
            QCoreApplication::sendEvent(window, &activation);
        });
}

void hideFromWorkspace(QWidget* window) {
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (frame == nullptr) return;
    const bool wasMaximized = frame->isMaximized();
    QMdiArea* area = frame->mdiArea();
    frame->hide();
    if (area == nullptr) return;
    const QList<QMdiSubWindow*> history = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = history.rbegin(); it != history.rend(); ++it) {
        if (*it == frame || !(*it)->isVisible()) continue;
        if (wasMaximized) (*it)->showMaximized();
        area->setActiveSubWindow(*it);
        return;
    }
}

}  // namespace ui
