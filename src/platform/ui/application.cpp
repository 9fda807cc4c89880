#include "application.h"

#include "platform/ui/error_trap.h"

namespace ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    return DeliverTrapped([&] { return QApplication::notify(receiver, event); });
}

bool DeliverTrapped(const std::function<bool()>& deliver) {
    try {
        return deliver();
    } catch (const std::exception& error) {
        ShowStandardError(ErrorDescription(error));
    } catch (...) {
        ShowStandardError(QStringLiteral("Unexpected error."));
    }
    return false;
}

}  // namespace ui
