// Starts the station client on the hospital's databases (the embedded demo
// hospital unless the user object's settings say otherwise).
#include "app/embedded_hospital_start.h"
#include "app/tuned_allocator.h"
#include "app/window_openers.h"
#include "platform/ui/after_first_paint.h"
#include "platform/ui/application.h"
#include "platform/ui/program_look.h"
#include "shell/mdi_or_menu.h"

#include <QMdiArea>
#include <QScreen>
#include <QTextStream>

int main(int argc, char** argv) {
    app::TuneAllocator();
    ui::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("wardstation"));
    ui::applyProgramLook();
    try {
        app::PrepareEmbeddedHospital();
    } catch (const std::exception& e) {
        QTextStream(stderr) << "wardstation: " << e.what() << Qt::endl;
        return 1;
    }

    app::RegisterWindowOpeners();

    mdiOrMenu window;
    // While the nurse types in the login window, so that what her Enter
    // builds (the connection's caches, the main window) finds its memory
    // ready rather than asking the kernel for it a page at a time.
    app::GrowHeapAhead();
    switch (window.MDIForm_Load()) {
        case mdiOrMenu::Startup::Closed:
            return 0;
        case mdiOrMenu::Startup::Failed:
            return 1;
        case mdiOrMenu::Startup::Running:
            break;
    }
    // Signed in: the first long list finds its memory ready. Grown once the
    // main window is on the screen, so that its first paint does not share
    // the core with it.
    ui::AfterFirstPaint(*window.mdiArea->viewport(), [] { app::GrowHeapAhead(); });
    // Without a window manager a maximised window keeps its own size; start
    // on the whole work area so it fills the screen either way.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return app.exec();
}
