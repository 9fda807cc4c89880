#include "application.h"

#include "platform/ui/error_trap.h"
#include "platform/ui/keyboard_rules.h"
#include "platform/ui/lock_wait_cursor.h"

#include <QThread>

namespace ui {

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv), latency_(InputLatencyLog::fromEnvironment()) {
    installKeyboardRules(*this);
    ShowLockWaitsWithBusyCursor();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    // Only the window thread's events are timed: others (speech) run apart.
    if (!latency_ || QThread::currentThread() != thread())
        return DeliverTrapped([&] { return QApplication::notify(receiver, event); });
    InputLatencyLog* log = latency_;
    const InputLatencyLog::Delivery delivery = log->beforeDelivery(receiver, event);
    const bool handled = DeliverTrapped([&] { return QApplication::notify(receiver, event); });
    log->afterDelivery(delivery);
    return handled;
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
