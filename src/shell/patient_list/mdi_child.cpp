#include "shell/patient_list/mdi_child.h"

#include "shell/mdi_or_menu.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace shell {

void ShowAsChild(QWidget* window) {
    mdiOrMenu* main = mdiOrMenu::instance();
    if (main == nullptr) {
        window->show();
        window->raise();
        return;
    }
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (frame == nullptr) {
        frame = main->mdiArea->addSubWindow(window);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        // A window unloaded by code takes its frame with it.
        QObject::connect(window, &QObject::destroyed, frame, &QObject::deleteLater);
    }
    window->show();
    frame->showMaximized();
    main->mdiArea->setActiveSubWindow(frame);
}

}  // namespace shell
