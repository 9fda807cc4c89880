#include "lock_wait_cursor.h"

#include "platform/db/lock_wait.h"

#include <QGuiApplication>
#include <QTimer>

namespace ui {

namespace {
bool cursorShown = false;
}  // namespace

void ShowLockWaitsWithBusyCursor() {
    db::SetLockWaitSign([] {
        if (cursorShown) return;
        cursorShown = true;
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // The action that waited has ended (or shows its message) by the
        // time the window's thread takes its next event.
        QTimer::singleShot(0, qApp, [] {
            QGuiApplication::restoreOverrideCursor();
            cursorShown = false;
        });
    });
}

}  // namespace ui
