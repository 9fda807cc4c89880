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

// What is told the failures of what follows a commit (ui::AfterCommit).
class CommitFollower {
public:
    virtual void tell(const QString& description) = 0;

protected:
    ~CommitFollower() = default;
};

// While it lives, the action stands where it says; at its end the action
// stands where it stood before. The one record of where an action stands:
// its stage follows from it.
class AtStage {
public:
    // Reading: what follows a commit stays after the commit where it reads
    // (a slip, a list). Writing: an action of its own starts (a poll's tick
    // in the event loop of a box), no part of the one around it.
    explicit AtStage(ActionStage stage);
    // The action's save has committed: what follows is told to `follower`.
    explicit AtStage(CommitFollower& follower);
    ~AtStage();
    AtStage(const AtStage&) = delete;
    AtStage& operator=(const AtStage&) = delete;

    // What a read made of several pieces has met so far (OneRead).
    struct ReadInPieces {
        bool lockMet = false;
        bool lockTold = false;
    };
    struct Standing {
        CommitFollower* afterCommit = nullptr;  // set: the save has committed
        bool reading = false;
        bool lockMetAfterCommit = false;
        ReadInPieces* readInPieces = nullptr;  // set: the read is one of pieces
    };

private:
    Standing before_;
    bool ownAction_ = false;
};
// While it lives, the nurse's read is one action though it runs in pieces,
// each trapped on its own (a chart's opening: its settings and lists, its
// tab, the patient list read again): once a piece meets a lock, the pieces
// after it give up at once rather than wait for it again, and the lock is
// told once (FirstTellingOfLock). One made inside another joins it; an
// action of its own (AtStage Writing) inside it is no part of it.
class OneRead {
public:
    OneRead();
    OneRead(const OneRead&) = delete;
    OneRead& operator=(const OneRead&) = delete;

private:
    AtStage::ReadInPieces pieces_;
    AtStage reading_;
};
// Whether the read the action is part of has met a lock.
bool LockMetInRead();
// Whether a lock met now is to be told: false when the read the action is
// part of has told one already. Marks it told.
bool FirstTellingOfLock();

ActionStage CurrentStage();
// The innermost follower of the action's commit, or none before it.
CommitFollower* CurrentCommitFollower();
// Whether the action has met a lock since its commit: what follows gives up
// at once on locks (Connection), for it would only wait for the same lock.
bool LockMetAfterCommit();

// The words a statement that gave up on a lock now stops with, for the stage
// the action is at (its native code stays the server's 1222, so the callers
// that tell a lock apart still do). After the commit it also marks the lock
// as met (LockMetAfterCommit).
QString LockMetNow();
// The same words, for the stage the action is at or the one given, marking nothing.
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
