// The main window as the nurse meets it after sign-in: at a 1280x1024
// screen's size, on screen, its start-up timer run (the splash answered, as
// it closes itself, and the patient list on the station's own patients),
// then its own work (the first polls, the repaints) for a while.
#pragma once

#include "platform/ui/script.h"
#include "shell/mdi_or_menu.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace bench {

inline void showSignedIn(mdiOrMenu& window, int settlingMs) {
    window.setGeometry(0, 0, 1280, 1024);
    window.show();
    window.Timer1->stop();
    {
        ui::Script splash{
            ui::Script::dialog(QStringLiteral("frmSplash"), [](QDialog&) { return QDialog::Accepted; })};
        window.Timer1_Timer();
    }
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < settlingMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

}  // namespace bench
