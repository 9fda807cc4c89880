// The server's lock wait follows the program's rule: an action waits a few
// seconds, a poll not at all, and a wait that ran out reads as the lock of
// another station or job.
#include "odbc_fixture.h"

#include "platform/db/lock_wait.h"
#include "platform/db/odbc/diagnostics.h"
#include "platform/db/odbc/session_lock_timeout.h"
#include "platform/db/time_out.h"

using db::odbc::SessionLockTimeout;

TEST(SessionLockTimeout, IsSentWhenTheWaitWantedChangesAndNeverPastTheCommandTimeOut) {
    SessionLockTimeout session;
    EXPECT_EQ(session.due(120), QByteArray());  // none asked: the server's own
    const struct {
        int wantedMs;
        int commandTimeoutSeconds;
        const char* sent;
    } steps[] = {
        {5000, 120, "SET LOCK_TIMEOUT 5000"},  // the session's first statement
        {5000, 120, ""},                       // the server keeps it
        {0, 120, "SET LOCK_TIMEOUT 0"},        // a poll
        {0, 120, ""},
        {5000, 120, "SET LOCK_TIMEOUT 5000"},  // the nurse's next action
        {5000, 2, "SET LOCK_TIMEOUT 2000"},    // a shorter command time-out bounds it
        {5000, 0, "SET LOCK_TIMEOUT 5000"},    // no command time-out
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.sent);
        session.want(step.wantedMs);
        EXPECT_EQ(session.due(step.commandTimeoutSeconds), QByteArray(step.sent));
    }
    session.forget();  // the setting's statement failed: sent again
    EXPECT_EQ(session.due(0), QByteArray("SET LOCK_TIMEOUT 5000"));
}

TEST(SessionLockTimeout, TheServersLockErrorSaysAnotherStationHoldsTheData) {
    const db::Error error = db::odbc::errorFrom(
        {{QStringLiteral("HY000"), db::kLockTimeOutNumber,
          QStringLiteral("[unixODBC][FreeTDS][SQL Server]Lock request time out period exceeded.")}},
        db::odbc::Stage::Statement);
    EXPECT_EQ(error.description(), db::LockHeldElsewhere());
    EXPECT_TRUE(db::IsTimeOut(error));
}

TEST_F(OdbcDriverTest, AStatementGivesUpOnAnotherSessionsLockAfterItsLockWait) {
    if (!onSqlServer()) GTEST_SKIP() << "SET LOCK_TIMEOUT is SQL Server's";
    recreate(QStringLiteral("odbc_held"), QStringLiteral("id INTEGER"));
    run(QStringLiteral("insert into odbc_held (id) values (1)"));
    auto other = open();
    other->beginTransaction();
    other->execute(QStringLiteral("update odbc_held set id = 2"));
    for (const int waitMs : {0, 300}) {
        SCOPED_TRACE(waitMs);
        backend->setLockWaitMs(waitMs);
        try {
            run(QStringLiteral("select id from odbc_held"));
            ADD_FAILURE() << "the read did not wait for the lock";
        } catch (const db::Error& error) {
            EXPECT_EQ(error.description(), db::LockHeldElsewhere());
        }
    }
    other->rollbackTransaction();
    EXPECT_EQ(single(QStringLiteral("select id from odbc_held")).toInt(), 1);
}
