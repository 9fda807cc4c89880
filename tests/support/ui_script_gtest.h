// Routes ui::Script failures (a message box or window the test did not
// expect, or one that differs) to GoogleTest. Include it instead of script.h.
#pragma once

#include "platform/ui/msgbox.h"
#include "platform/ui/script.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

namespace ui::testing {

inline void installGtestFailureHandler() {
    ui::setScriptFailureHandler([](const QString& message) { ADD_FAILURE() << message.toStdString(); });
}

inline const bool gtestFailureHandlerInstalled = (installGtestFailureHandler(), true);

}  // namespace ui::testing
