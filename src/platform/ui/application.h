// The program's application object. Its one addition is the last line of
// defence: what escapes an event handler is shown with the standard error
// message and the event loop goes on, instead of the program ending.
#pragma once

#include <QApplication>
#include <functional>

namespace ui {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Delivers one event inside the trap; false (the event not handled) when it failed.
bool DeliverTrapped(const std::function<bool()>& deliver);

}  // namespace ui
