// A hospital procedure that met a lock, caught it and committed the
// transaction it was called in: the nurse hears which procedure ended the
// action's transaction, never the lock's "nothing of this was written", and
// the program still ends its own transaction.
#include "fake_sql_server.h"

#include "platform/db/atomically.h"

#include "../../../support/qt_printers.h"

#include <gtest/gtest.h>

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
                                             QStringLiteral("-- autocommit off"),
                                             QStringLiteral("SET LOCK_TIMEOUT 5000"),
                                             QStringLiteral("STATION..sp_Nurse_EndsTransaction 'A0001'"),
                                             QStringLiteral("-- rollback"),
                                             QStringLiteral("-- autocommit on"),
                                         }));
}
