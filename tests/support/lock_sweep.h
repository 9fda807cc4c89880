// Another station's lock (the server's 1222) met at each statement of a
// nurse's action in turn, its procedures' own statements counted too: what
// a test of an action that must be all or nothing on the server runs.
#pragma once

#include "statement_count.h"

#include "platform/db/lock_wait.h"
#include "platform/db/time_out.h"

#include <gtest/gtest.h>
#include <functional>

inline db::Error LockMet() {
    return db::Error(db::LockHeldElsewhere(), QString(), db::kLockTimeOutNumber);
}

// What the standard error trap shows of it.
inline QString LockMetMessage() {
    return db::LockHeldElsewhere();  // never sent to IT: trying again is the nurse's remedy
}

// Runs `work` with the lock met at its statement failAt, or whole (failAt 0),
// answering then how many statements it sent.
inline int RunLockedAt(db::Connection& connection, int failAt, const std::function<void()>& work) {
    if (failAt == 0) return StatementsOf(connection, work);
    connection.failStatement(failAt, LockMet());
    work();
    return 0;
}

// `act(failAt)` runs the action once whole (failAt 0), then once with the lock
// met at each of its statements, from `firstLocked` on (1: the first),
// through RunLockedAt once its window is up. Before each locked run
// `reset` puts the data back; after it `nothingWritten` checks the data, and
// the connection must have been in a transaction when the lock was met.
inline void SweepLocks(db::Connection& connection, const std::function<int(int failAt)>& act,
                       const std::function<void()>& reset, const std::function<void()>& nothingWritten,
                       int firstLocked = 1) {
    const int whole = act(0);
    ASSERT_GE(whole, firstLocked);
    for (int k = firstLocked; k <= whole; ++k) {
        SCOPED_TRACE(k);
        reset();
        act(k);
        EXPECT_TRUE(connection.lastFaultInTransaction());
        EXPECT_FALSE(connection.inTransaction());
        nothingWritten();
    }
}
