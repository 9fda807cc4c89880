// SQL Server waits for another session's lock as long as it is held unless
// the session sets LOCK_TIMEOUT; past it the statement fails with error
// 1222, nothing of it done. The setting lasts for the session, so it is sent
// again only when the wait wanted changes (a poll's none, an action's few
// seconds), before the statement that wants it.
#pragma once

#include <QByteArray>

namespace db::odbc {

class SessionLockTimeout {
public:
    // ms: the wait wanted; never past the command time-out (0: none).
    void want(int ms) { wantedMs_ = ms; }
    // The statement to send first, or empty when the session has it already.
    // It counts as set once this is called: forget() when it failed.
    QByteArray due(int commandTimeoutSeconds);
    void forget() { setMs_ = kUnknown; }

private:
    static constexpr int kUnknown = -2;
    int wantedMs_ = -1;  // none asked: the server's own (wait as long as it takes)
    int setMs_ = kUnknown;
};

}  // namespace db::odbc
