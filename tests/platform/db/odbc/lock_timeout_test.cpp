// The server's lock wait follows the program's rule: an action waits a few
// seconds, a poll not at all, and a wait that ran out reads as the lock of
// another station or job.
#include "odbc_fixture.h"

#include "platform/db/atomically.h"
#include "platform/db/connection.h"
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

// A procedure whose second write meets another session's lock: called on its
// own the statement that waited ends alone and the procedure goes on, so its
// first and last writes stay; called in a transaction (XACT_ABORT ON) nothing
// of it stays, and "nothing of this was written" is true.
TEST_F(OdbcDriverTest, AProcedureStoppedByALockInATransactionLeavesNothing) {
    if (!onSqlServer()) GTEST_SKIP() << "LOCK_TIMEOUT and XACT_ABORT are SQL Server's";
    recreate(QStringLiteral("odbc_written"), QStringLiteral("id INTEGER"));
    recreate(QStringLiteral("odbc_held"), QStringLiteral("id INTEGER"));
    run(QStringLiteral("insert into odbc_held (id) values (1)"));
    run(QStringLiteral("drop procedure if exists odbc_three_writes"));
    run(QStringLiteral(
        "create procedure odbc_three_writes as begin insert into odbc_written (id) values (1); "
        "update odbc_held set id = 3; insert into odbc_written (id) values (2); end"));
    db::Connection station(open(), QStringLiteral("Provider=ODBC"));
    station.setLockWaitMs(300);
    auto other = open();
    other->beginTransaction();
    other->execute(QStringLiteral("update odbc_held set id = 2"));
    const QString call = QStringLiteral("exec odbc_three_writes");
    EXPECT_THROW(station.execute(call), db::Error);
    EXPECT_EQ(single(QStringLiteral("select count(*) from odbc_written")).toInt(), 2);  // half of it stayed
    run(QStringLiteral("delete from odbc_written"));
    try {
        db::executeAtomically(station, call);
        ADD_FAILURE() << "the procedure did not wait for the lock";
    } catch (const db::Error& error) {
        EXPECT_EQ(error.description(), db::LockHeldElsewhere());
    }
    EXPECT_FALSE(station.inTransaction());
    other->rollbackTransaction();
    EXPECT_EQ(single(QStringLiteral("select count(*) from odbc_written")).toInt(), 0);
    station.BeginTrans();
    EXPECT_EQ(station.execute(QStringLiteral("select @@OPTIONS & 16384 as XactAbort"))[0].toInt(), 16384);
    station.RollbackTrans();
}
