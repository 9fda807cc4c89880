// Starts the station client on the hospital's databases (the embedded demo
// hospital unless the user object's settings say otherwise).
#include "app/embedded_hospital_start.h"
#include "app/tuned_allocator.h"
#include "app/window_openers.h"
#include "platform/ui/application.h"
#include "platform/ui/program_look.h"
#include "shell/mdi_or_menu.h"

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
    // While the nurse types in the login window, so that her Enter does not
    // wait for it: what the Enter builds (the connection's caches, the main
    // window) and then the first long list find their memory ready rather
    // than asking the kernel for it a page at a time.
    app::GrowHeapAhead();
    switch (window.MDIForm_Load()) {
        case mdiOrMenu::Startup::Closed:
            return 0;
        case mdiOrMenu::Startup::Failed:
            return 1;
        case mdiOrMenu::Startup::Running:
            break;
    }
    // Without a window manager a maximised window keeps its own size; start
    // on the whole work area so it fills the screen either way.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return app.exec();
}
