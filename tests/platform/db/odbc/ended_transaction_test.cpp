// The server ends a transaction without asking the driver: XACT_ABORT rolls
// it back at a lock held past LOCK_TIMEOUT, a hospital procedure or trigger
// commits the transaction it ran in. The action that met it is told so, and
// the connection's next saves are whole transactions again, whatever the
// driver believed (the test driver keeps FreeTDS's own transaction flag).
// A COMMIT whose answer is lost may have stored the action: never told as a
// plain failure. Outside the program's transactions the connection holds
// none open.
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
                                             QStringLiteral("IF @@TRANCOUNT > 0 ROLLBACK "
                                                            "TRANSACTION; BEGIN TRANSACTION"),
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

// A trigger's COMMIT keeps what was written before it, its ROLLBACK nothing;
// the server stops the batch alike (3609), so the nurse hears that what was
// stored cannot be told, never that the save failed clean.
TEST(EndedTransaction, ATriggerThatEndedTheActionsTransactionIsToldAsTheHospitalsObjectsEnd) {
    const QString commits = QStringLiteral("INSERT INTO STATION..tbCommitsInTrigger (Note) VALUES ('x')");
    const QString rollsBack = QStringLiteral("INSERT INTO STATION..tbRollsBackInTrigger (Note) VALUES ('x')");
    const struct {
        const char* road;
        QString statement;
        QStringList stored;
    } cases[] = {
        {"a trigger's COMMIT", commits, {kFirst, commits}},
        {"a trigger's ROLLBACK", rollsBack, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        const FakeSqlServer server;
        const auto station = server.connect();
        try {
            db::atomically(*station, [&] {
                station->execute(kFirst);
                station->execute(c.statement);
            });
            ADD_FAILURE() << "the save was told saved";
        } catch (const db::Error& error) {
            EXPECT_EQ(error.description(),
                      QStringLiteral("A trigger of the hospital's database ended this action's transaction "
                                     "itself, so what of it was stored cannot be told here. Please look at "
                                     "what was stored before you save again."));
        }
        EXPECT_EQ(server.stored(), c.stored);
        EXPECT_FALSE(station->inTransaction());
    }
}

// The server committed; its answer never came back.
TEST(EndedTransaction, ACommitWhoseAnswerIsLostSaysWhatWasStoredCannotBeTold) {
    const struct {
        const char* road;
        const char* call;
        QString told;
        const char* sqlState;
    } cases[] = {
        {"the connection drops", "STATION..sp_Nurse_DropsConnectionAtCommit 'A0001'",
         QStringLiteral("The connection to the database server was lost at this action's commit, so what of "
                        "it was stored cannot be told here. Sign in again, then look at what was stored "
                        "before you save again."),
         "08S01"},
        {"the time-out cuts the wait", "STATION..sp_Nurse_TimesOutAtCommit 'A0001'",
         QStringLiteral(
             "The server's answer to this action's commit did not reach the program, so what of it "
             "was stored cannot be told here. Please look at what was stored before you save again."),
         "HYT00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        const FakeSqlServer server;
        const auto station = server.connect();
        const QString call = QString::fromLatin1(c.call);
        try {
            db::atomically(*station, [&] {
                station->execute(call);
                station->execute(kFirst);
            });
            ADD_FAILURE() << "the save was told saved";
        } catch (const db::Error& error) {
            EXPECT_EQ(error.description(), c.told);
            EXPECT_EQ(error.sqlState(), QString::fromLatin1(c.sqlState));
        }
        EXPECT_EQ(server.stored(), QStringList({call, kFirst}));
    }
}

// A read procedure with a path that begins a transaction and never ends it,
// called outside the program's transactions: the nurse hears it was the
// procedure's doing, and the next save is kept, not nested in what it left.
TEST(EndedTransaction, NoTransactionStaysOpenAfterAStatementOutsideTheProgramsTransactions) {
    const struct {
        const char* road;
        const char* call;
        QString told;  // "" when the server says nothing
    } cases[] = {
        {"a procedure, which the server tells (266)", "STATION..sp_Nurse_LeavesTransactionOpen 'A0001'",
         QStringLiteral("The hospital's procedure STATION..sp_Nurse_LeavesTransactionOpen returned with a "
                        "transaction of its own still open, which was rolled back, so what of it was stored "
                        "cannot be told here. Please look at what was stored before you save again.")},
        {"a batch, which it does not", "STATION..sp_Nurse_LeavesTransactionOpenQuietly 'A0001'", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        const FakeSqlServer server;
        QStringList storedBefore;
        {
            const auto station = server.connect();
            try {
                station->execute(QString::fromLatin1(c.call));
                EXPECT_EQ(QString(), c.told);
            } catch (const db::Error& error) {
                EXPECT_EQ(error.description(), c.told);
            }
            storedBefore = server.stored();
            EXPECT_EQ(save(*station), QString());
        }  // the connection closes
        EXPECT_EQ(server.stored(), storedBefore + QStringList({kFirst, kSecond}));
    }
}

// What the procedure left open goes as it returns: a statement on its own
// after it is kept at once, not held in its transaction.
TEST(EndedTransaction, ATransactionAProcedureLeftOpenIsRolledBackAsItReturns) {
    const FakeSqlServer server;
    const auto station = server.connect();
    const QString call = QStringLiteral("STATION..sp_Nurse_LeavesTransactionOpen 'A0001'");
    EXPECT_THROW(station->execute(call), db::Error);
    station->execute(kFirst);
    EXPECT_EQ(server.stored(), QStringList({call, kFirst}));
}
