// How long the window's thread may wait for data another station or job
// holds locked. A nurse's action waits a few seconds, with a sign that it
// waits, then stops with words she can act on; a poll (nothing she asked
// for) does not wait at all and tries again at its next tick.
#pragma once

#include <QString>
#include <functional>

namespace db {

class Connection;

// What an action waits for a lock before it stops, in milliseconds.
constexpr int kActionLockWaitMs = 5000;

// The words a statement that gave up on a lock stops with (its native code
// stays the server's 1222, so the callers that tell a lock apart still do).
QString LockHeldElsewhere();

// Told once per statement that starts to wait for a lock: the program shows
// its busy cursor. Set once at start-up; none (the default) shows nothing.
using LockWaitSign = std::function<void()>;
void SetLockWaitSign(LockWaitSign sign);
void ShowLockWait();

// While it lives, the connection's statements give up at once on a lock:
// what a poll runs in.
class NoLockWait {
public:
    explicit NoLockWait(Connection& connection);
    ~NoLockWait();
    NoLockWait(const NoLockWait&) = delete;
    NoLockWait& operator=(const NoLockWait&) = delete;

private:
    Connection& connection_;
    int before_;
};

}  // namespace db
