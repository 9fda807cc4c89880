// The session's options hold for the whole shift: a statement outside a
// transaction runs under the same ones before the first save as after it.
// A session under MARS is refused: its T-SQL transactions end with the batch
// that began them, so every save would be rolled back.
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
                  QStringLiteral("IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION; BEGIN TRANSACTION"),
                  QStringLiteral("exec STATION..sp_Write"),
                  QStringLiteral("COMMIT TRANSACTION"),
                  QStringLiteral("select 2"),
              }));
}

TEST(SessionOptions, AConnectionSetForMarsIsRefused) {
    const struct {
        const char* more;
        bool refused;
    } cases[] = {
        {"MARS_Connection=Yes", true},   {"mars_connection=1", true}, {"MultipleActiveResultSets=True", true},
        {"MARS_Connection=maybe", true},  // FreeTDS would read it as no; not ours to guess
        {"DataSourceMars=Yes", true},     // a data source's own setting, which the driver tells
        {"MARS_Connection=No", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.more);
        const FakeSqlServer server;
        try {
            server.connect(QString::fromLatin1(c.more));
            EXPECT_FALSE(c.refused) << "connected";
        } catch (const db::Error& error) {
            EXPECT_TRUE(c.refused) << error.what();
            EXPECT_EQ(error.description(),
                      QStringLiteral("The connection to the database server is set for Multiple Active "
                                     "Result Sets (MARS_Connection), under which the server would roll back "
                                     "every save. Turn it off for this program (docs/SERVER.md)."));
        }
    }
}
