// Another station's lock met at a statement through the fault seam, in the
// words a lock met then is told in, and the box a read stopped by it ends in.
#pragma once

#include "platform/db/error.h"
#include "platform/db/lock_wait.h"
#include "platform/db/time_out.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/script.h"

#include <gtest/gtest.h>
#include <functional>

// The seam words it for the stage the action is at when it is met.
inline db::Error HeldElsewhere() {
    return db::Error(db::LockHeldElsewhere(db::ActionStage::Writing), QString(), db::kLockTimeOutNumber);
}

// A read that writes nothing, stopped by the lock: not sent to IT.
inline ui::Script::Entry HeldForReading() {
    return {
        QStringLiteral("Another station or job is working on this data right now, so it could not be read "
                       "now. Please try again in a moment."),
        ui::vbInformation, QStringLiteral("Notification")};
}

// A keyed list's window brought back to the front while another station holds
// what it lists: no box, and the lines and the one the nurse chose (at
// `chosenRow()`) as they were; she chose it before she turned away, so Revoke
// waits for her to choose again, as after a read.
template <class Connection, class Window>
void ExpectAnActivationHeldElsewhereKeepsTheList(Connection& connection, Window& window,
                                                 const std::function<void()>& activate,
                                                 const std::function<int()>& chosenRow) {
    const int rows = window.mshflexList->Rows();
    const int chosen = chosenRow();
    ASSERT_NE(chosen, -1);
    connection.failStatement(1, HeldElsewhere());
    ui::Script none;
    activate();
    EXPECT_TRUE(none.shown().empty());
    EXPECT_EQ(window.mshflexList->Rows(), rows);
    EXPECT_EQ(chosenRow(), chosen);
    EXPECT_EQ(window.mshflexList->Row(), chosen);
    EXPECT_FALSE(window.cmdOption[1]->isEnabled());
}
