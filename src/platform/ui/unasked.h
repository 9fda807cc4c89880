// What runs without the nurse asking for it: a poll's tick, a window's
// activation, a timer's load. It must neither hold the window while another
// station or job holds the data nor speak of that lock; the window keeps what
// it showed and the next time asks again.
#pragma once

#include "platform/db/lock_wait.h"
#include "platform/db/time_out.h"
#include "platform/ui/error_trap.h"

#include <exception>

namespace ui {

inline void TellStandardError(const std::exception& error) {
    ShowStandardError(ErrorDescription(error));
}

// Runs body; a lock held elsewhere is passed over without a word (after a
// commit it is told as what did not follow), any other failure goes to
// failed. False when body did not run whole.
template <class Body, class Failed>
bool PassingOverLocks(Body&& body, Failed&& failed) {
    try {
        body();
        return true;
    } catch (const std::exception& error) {
        if (db::IsLockHeld(error))
            TellPassedOver(ErrorDescription(error));
        else
            failed(error);
        return false;
    }
}

// The same, with any other failure told as the standard error.
template <class Body>
bool PassingOverLocks(Body&& body) {
    return PassingOverLocks(body, TellStandardError);
}

// Runs body as what nobody asked for: its statements on connection give up at
// once on a lock, and it is an action of its own even when it runs in the
// event loop of a box some action shows, so none of its failures is told as
// that action's.
template <class Body, class Failed>
bool Unasked(db::Connection& connection, Body&& body, Failed&& failed) {
    const OwnAction ownAction;
    const db::NoLockWait noWait(connection);
    return PassingOverLocks(body, failed);
}

template <class Body>
bool Unasked(db::Connection& connection, Body&& body) {
    return Unasked(connection, body, TellStandardError);
}

}  // namespace ui
