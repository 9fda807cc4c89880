// What a main of the tests or the benchmarks does before it returns: the
// windows still loaded go as the program's windows go when it ends, so what
// they hold is not taken for a leak.
#pragma once

#include "platform/ui/form.h"

#include <QCoreApplication>
#include <QEvent>

namespace ui {

inline void DestroyLoadedForms() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // One at a time: a window destroyed with its owner leaves the list by itself.
    while (!forms().loaded().empty()) delete forms().loaded().front();
    forms().dropMadeAhead();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace ui
