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

// Where the nurse's action stands when a lock stops it, which decides what
// the lock's words may promise: before its commit nothing of it was written;
// after its commit what it wrote stands and only what followed failed; a read
// that writes nothing (a list, a report) could only not be read now.
enum class ActionStage { Writing, AfterCommit, Reading };

// While it lives, a lock met is told in the words of its stage. What follows a
// commit stays at AfterCommit where it reads (a slip, a list); Writing starts
// an action of its own (a poll's tick in the event loop of a box).
class AtStage {
public:
    explicit AtStage(ActionStage stage);
    ~AtStage();
    AtStage(const AtStage&) = delete;
    AtStage& operator=(const AtStage&) = delete;

private:
    ActionStage before_;
};
ActionStage CurrentStage();

// The words a statement that gave up on a lock stops with, for the stage the
// action is at (its native code stays the server's 1222, so the callers that
// tell a lock apart still do).
QString LockHeldElsewhere();
QString LockHeldElsewhere(ActionStage stage);
// Whether a description is a lock's words, at whatever stage: the nurse can
// act on them herself, so they are never sent to IT.
bool SaysLockHeld(const QString& description);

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
