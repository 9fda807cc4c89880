// The session's options hold for the whole shift: a statement outside a
// transaction runs under the same ones before the first save as after it.
#include "fake_sql_server.h"

#include "platform/db/atomically.h"

#include "../../../support/qt_printers.h"

#include <gtest/gtest.h>

TEST(SessionOptions, AreSetAsTheConnectionOpensAndNotAtTheFirstTransaction) {
    const FakeSqlServer server;
    const auto station = server.connect();
    station->execute(QStringLiteral("select 1"));
    db::executeAtomically(*station, QStringLiteral("exec STATION..sp_Write"));
    station->execute(QStringLiteral("select 2"));
    EXPECT_EQ(server.linesSent(),
              QStringList({
                  QStringLiteral("SET XACT_ABORT ON; SET DATEFORMAT mdy; SET DATEFIRST 7"),
                  QStringLiteral("SET LOCK_TIMEOUT 5000"),
                  QStringLiteral("select 1"),
                  QStringLiteral("BEGIN TRANSACTION"),
                  QStringLiteral("exec STATION..sp_Write"),
                  QStringLiteral("COMMIT TRANSACTION"),
                  QStringLiteral("select 2"),
              }));
}
