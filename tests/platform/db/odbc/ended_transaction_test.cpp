// The server ends a transaction without asking the driver: XACT_ABORT rolls
// it back at a lock held past LOCK_TIMEOUT, a hospital procedure commits the
// transaction it was called in. The action that met it is told so, and the
// connection's next saves are whole transactions again, whatever the driver
// believed (the test driver keeps FreeTDS's own transaction flag).
#include "fake_sql_server.h"

#include "platform/db/atomically.h"
#include "platform/db/procedure_ended_transaction.h"

#include "../../../support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

const QString kFirst = QStringLiteral("INSERT INTO STATION..tbNurseNotes (Note) VALUES ('first')");
const QString kSecond = QStringLiteral("INSERT INTO STATION..tbNurseNotes (Note) VALUES ('second')");

// A save of two statements; the error it was told, "" when it was told saved.
QString save(db::Connection& station) {
    try {
        db::atomically(station, [&] {
            station.execute(kFirst);
            station.execute(kSecond);
        });
        return {};
    } catch (const db::Error& error) {
        return error.description();
    }
}

}  // namespace

TEST(EndedTransaction, AProcedureThatEndedTheActionsTransactionIsNamedOverTheLockItMet) {
    const FakeSqlServer server;
    const auto station = server.connect();
    try {
        db::executeAtomically(*station, QStringLiteral("STATION..sp_Nurse_EndsTransaction 'A0001'"));
        ADD_FAILURE() << "the call did not fail";
    } catch (const db::Error& error) {
        EXPECT_EQ(
            error.description(),
            QStringLiteral("The hospital's procedure STATION..sp_Nurse_EndsTransaction ended this action's "
                           "transaction itself, so what of it was stored cannot be told here. Please look "
                           "at what was stored before you save again."));
        EXPECT_EQ(error.nativeCode(), 266);
    }
    EXPECT_FALSE(station->inTransaction());
    EXPECT_EQ(server.linesSent().mid(1), QStringList({
                                             QStringLiteral("SET LOCK_TIMEOUT 5000"),
                                             QStringLiteral("BEGIN TRANSACTION"),
                                             QStringLiteral("STATION..sp_Nurse_EndsTransaction 'A0001'"),
                                             QStringLiteral("ROLLBACK TRANSACTION"),
                                         }));
}

// After the server ended one, the next save is one transaction again: a
// fault at its second statement leaves nothing, a whole one is told saved
// and kept once.
TEST(EndedTransaction, TheSavesAfterATransactionTheServerEndedAreWholeTransactions) {
    const struct {
        const char* road;
        const char* call;
    } cases[] = {
        {"a lock under XACT_ABORT", "STATION..sp_Nurse_MeetsLock 'A0001'"},
        {"a procedure's own COMMIT", "STATION..sp_Nurse_EndsTransaction 'A0001'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        const FakeSqlServer server;
        const auto station = server.connect();
        EXPECT_THROW(db::executeAtomically(*station, QString::fromLatin1(c.call)), db::Error);
        const QStringList storedBefore = server.stored();

        station->failStatement(2, db::Error(QStringLiteral("General network error.")));
        EXPECT_EQ(save(*station), QStringLiteral("General network error."));
        EXPECT_EQ(server.stored(), storedBefore);  // nothing of it

        EXPECT_EQ(save(*station), QString());
        EXPECT_EQ(server.stored(), storedBefore + QStringList({kFirst, kSecond}));
        EXPECT_FALSE(station->inTransaction());
    }
}

// A batch that committed the action's transaction without an error: its
// commit then finds none, and what was stored cannot be told, never that
// nothing was written.
TEST(EndedTransaction, ACommitThatFindsNoTransactionSaysWhatWasStoredCannotBeTold) {
    const FakeSqlServer server;
    const auto station = server.connect();
    const QString call = QStringLiteral("STATION..sp_Nurse_CommitsQuietly 'A0001'");
    try {
        db::atomically(*station, [&] {
            station->execute(call);
            station->execute(kFirst);  // on its own: the server has no transaction now
        });
        ADD_FAILURE() << "the save was told saved";
    } catch (const db::Error& error) {
        EXPECT_EQ(error.description(), db::TransactionEndedBeforeCommit());
        EXPECT_EQ(error.description(),
                  QStringLiteral("The server ended this action's transaction before its commit, so what of "
                                 "it was stored cannot be told here. Please look at what was stored before "
                                 "you save again."));
    }
    EXPECT_EQ(server.stored(), QStringList({call, kFirst}));
    EXPECT_EQ(save(*station), QString());
}
