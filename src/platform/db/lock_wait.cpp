#include "lock_wait.h"

#include "connection.h"

namespace db {

namespace {
LockWaitSign& signSlot() {
    static LockWaitSign sign;
    return sign;
}
}  // namespace

namespace {
const QString& heldOpening() {
    static const QString opening =
        QStringLiteral("Another station or job is working on this data right now, so it ");
    return opening;
}

ActionStage& stageSlot() {
    static ActionStage stage = ActionStage::Writing;
    return stage;
}
}  // namespace

AtStage::AtStage(ActionStage stage) : before_(stageSlot()) {
    if (stage != ActionStage::Reading || before_ != ActionStage::AfterCommit) stageSlot() = stage;
}

AtStage::~AtStage() {
    stageSlot() = before_;
}

ActionStage CurrentStage() {
    return stageSlot();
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
    if (signSlot()) signSlot()();
}

NoLockWait::NoLockWait(Connection& connection) : connection_(connection), before_(connection.lockWaitMs()) {
    connection_.setLockWaitMs(0);
}

NoLockWait::~NoLockWait() {
    connection_.setLockWaitMs(before_);
}

}  // namespace db
