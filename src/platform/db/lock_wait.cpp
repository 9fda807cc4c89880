#include "lock_wait.h"

#include "connection.h"

namespace db {

namespace {
LockWaitSign& signSlot() {
    static LockWaitSign sign;
    return sign;
}
}  // namespace

QString LockHeldElsewhere() {
    return QStringLiteral(
        "Another station or job is working on this data right now, so it is held. Nothing of this was "
        "written. Please try again in a moment.");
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
