/*
 * Keeps one record of where the current action stands and chooses a lock's words from it. AtStage
 * objects save the record, change it and put it back as they end, so they must end in the reverse
 * order of their making; OneRead hangs its own marks on it for as long as it lives. LockMetNow
 * sets the marks as it gives the words, and later steps ask for them to learn whether to wait or
 * tell again. The record is a plain static with no mutex, so its users must share one thread.
 */
#include "lock_wait.h"

#include "connection.h"

#include <utility>

namespace db {

namespace {
LockWaitSign& signSlot() {
    static LockWaitSign sign;
    return sign;
}
}  // namespace

namespace {
// SaysLockHeld knows a lock's words by this opening, so each wording in LockHeldElsewhere must
// begin with it.
const QString& heldOpening() {
    static const QString opening =
        QStringLiteral("Another station or job is working on this data right now, so it ");
    return opening;
}

AtStage::Standing& standing() {
    static AtStage::Standing now;
    return now;
}
}  // namespace

// A new action starts from an empty Standing, so neither the commit nor the read around it reaches
// in. Reading sets only its flag, and afterCommit and readInPieces carry on.
AtStage::AtStage(ActionStage stage) : before_(standing()), ownAction_(stage != ActionStage::Reading) {
    if (ownAction_)
        standing() = Standing{};
    else
        standing().reading = true;
}

AtStage::AtStage(CommitFollower& follower) : before_(standing()) {
    standing().afterCommit = &follower;
    standing().reading = false;
}

// A lock met in a part of what follows the commit (a list read again) is
// met for the rest of the action; an action of its own keeps its locks.
AtStage::~AtStage() {
    // Taken before the restore below, which overwrites the mark.
    const bool lockMet = standing().lockMetAfterCommit && !ownAction_;
    standing() = before_;
    if (before_.afterCommit && lockMet) standing().lockMetAfterCommit = true;
}

// pieces_ is declared before reading_, so reading_ is destroyed first and takes the pointer out of
// the record while pieces_ still exists.
OneRead::OneRead() : reading_(ActionStage::Reading) {
    // Restored with the stage as reading_ ends.
    if (standing().readInPieces == nullptr && standing().afterCommit == nullptr)
        standing().readInPieces = &pieces_;
}

bool LockMetInRead() {
    return standing().readInPieces != nullptr && standing().readInPieces->lockMet;
}

bool FirstTellingOfLock() {
    AtStage::ReadInPieces* read = standing().readInPieces;
    if (read == nullptr) return true;
    // The exchange sets the mark and returns the old one: true for the first call in a read, false
    // afterwards.
    return !std::exchange(read->lockTold, true);
}

ActionStage CurrentStage() {
    // Tested before the reading flag, so a list read after the commit still counts as AfterCommit.
    if (standing().afterCommit) return ActionStage::AfterCommit;
    return standing().reading ? ActionStage::Reading : ActionStage::Writing;
}

CommitFollower* CurrentCommitFollower() {
    return standing().afterCommit;
}

bool LockMetAfterCommit() {
    return standing().lockMetAfterCommit;
}

QString LockMetNow() {
    const ActionStage stage = CurrentStage();
    if (stage == ActionStage::AfterCommit) standing().lockMetAfterCommit = true;
    if (standing().readInPieces != nullptr) standing().readInPieces->lockMet = true;
    return LockHeldElsewhere(stage);
}

QString LockHeldElsewhere() {
    return LockHeldElsewhere(CurrentStage());
}

QString LockHeldElsewhere(ActionStage stage) {
    switch (stage) {
        case ActionStage::AfterCommit:
            // Told after "<what was saved> but <what failed>: ": trying the save
            // again would write it twice.
            return heldOpening() + QStringLiteral("is held.");
        case ActionStage::Reading:
            return heldOpening() + QStringLiteral("could not be read now. Please try again in a moment.");
        case ActionStage::Writing:
            break;
    }
    return heldOpening() +
           QStringLiteral("is held. Nothing of this was written. Please try again in a moment.");
}

bool SaysLockHeld(const QString& description) {
    return description.startsWith(heldOpening());
}

void SetLockWaitSign(LockWaitSign sign) {
    signSlot() = std::move(sign);
}

void ShowLockWait() {
    // Calling an empty std::function would throw, hence the test.
    if (signSlot()) signSlot()();
}

// The old wait is read before it is set to 0, so nested ones unwind in order: 5000, 0, 0, then
// back to 0 and 5000.
NoLockWait::NoLockWait(Connection& connection) : connection_(connection), before_(connection.lockWaitMs()) {
    connection_.setLockWaitMs(0);
}

NoLockWait::~NoLockWait() {
    connection_.setLockWaitMs(before_);
}

}  // namespace db
