#include "session_lock_timeout.h"

#include <algorithm>

namespace db::odbc {

QByteArray SessionLockTimeout::due(int commandTimeoutSeconds) {
    if (wantedMs_ < 0) return {};
    int ms = wantedMs_;
    if (commandTimeoutSeconds > 0) ms = std::min(ms, commandTimeoutSeconds * 1000);
    if (ms == setMs_) return {};
    setMs_ = ms;
    return "SET LOCK_TIMEOUT " + QByteArray::number(ms);
}

}  // namespace db::odbc
