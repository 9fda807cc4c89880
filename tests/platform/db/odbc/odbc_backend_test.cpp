/*
 * Runs the ODBC backend through opening, errors, transactions, time-outs, batches, procedures and
 * streamed results on a live driver. The fixture opens a new `backend` for each test, and run()
 * and single() send their SQL through it, so a time-out, an open transaction or an unread stream
 * left on it shapes the statements that follow in that test. SQLite's file lives in the fixture's
 * temporary folder, while tables on SQL Server outlast a test, so a table is recreated before it
 * is filled. Cases branch or skip on onSqlServer() where the dialects differ.
 */
#include "odbc_fixture.h"

#include "platform/db/connection.h"
#include "platform/db/time_out.h"

#include <QElapsedTimer>
#include <numeric>

using db::Value;

namespace {
// Hands the error back as a value, so a test can look at its text and state after the failed
// backend is gone.
db::Error openingError(const QString& connectionString) {
    try {
        db::OdbcBackend backend(connectionString);
    } catch (const db::Error& e) {
        return e;
    }
    // Reached only if the constructor did not throw. This text lacks the "Connection failed: "
    // prefix the callers look for, so an unexpected success fails their checks.
    return db::Error(QStringLiteral("opened"));
}

// Runs well past a second on either dialect.
QString longStatement(bool onSqlServer) {
    if (onSqlServer) return QStringLiteral("waitfor delay '00:00:10'; select 1");
    // count(*) needs every row of the recursion before it can give its one row, so the time is
    // spent inside the statement and not in fetching.
    return QStringLiteral(
        "with recursive c(x) as (select 1 union all select x + 1 from c where x < 1000000000) select "
        "count(*) from c");
}
}  // namespace

TEST_F(OdbcDriverTest, NamesTheServerAndTheDatabase) {
    EXPECT_FALSE(backend->serverName().isEmpty());
    EXPECT_FALSE(backend->currentDatabase().isEmpty());
    // The temporary folder's name changes from run to run, so only the file name at the end is
    // compared.
    if (!onSqlServer()) EXPECT_TRUE(backend->currentDatabase().endsWith(QLatin1String("odbc.db")));
}

TEST_F(OdbcDriverTest, RefusesWhatItCannotOpen) {
    const db::Error noDriver = openingError(QStringLiteral("Driver=NoSuchOdbcDriver;Server=ward-db"));
    EXPECT_TRUE(noDriver.description().startsWith(QLatin1String("Connection failed: "))) << noDriver.what();
    EXPECT_TRUE(noDriver.description().contains(QLatin1String("NoSuchOdbcDriver"))) << noDriver.what();

    // Here the driver exists and the folder does not, so the refusal comes from opening the
    // database and not from finding the driver.
    const db::Error noFolder =
        openingError(QStringLiteral("Driver=%1;Database=/no/such/folder/odbc.db").arg(sqliteDriver()));
    EXPECT_TRUE(noFolder.description().startsWith(QLatin1String("Connection failed: "))) << noFolder.what();
    EXPECT_FALSE(noFolder.sqlState().isEmpty());
}

TEST_F(OdbcDriverTest, AFileThatIsNoDatabaseFailsAtItsFirstStatement) {
    // SQLite opens lazily: the driver connects and the first read finds out.
    const QString path = folder.filePath(QStringLiteral("notes.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The block of x has no SQLite header, so the file can be opened but not read as a database.
    file.write(QByteArray(4096, 'x'));
    file.close();
    // A backend of its own that names the SQLite driver, so the case is the same when the fixture
    // runs on SQL Server.
    db::OdbcBackend notADatabase(QStringLiteral("Driver=%1;Database=%2").arg(sqliteDriver(), path));
    EXPECT_THROW(notADatabase.execute(QStringLiteral("select count(*) from odbc_x")), db::Error);
}

TEST_F(OdbcDriverTest, AFailingStatementCarriesTheServersWordsAndState) {
    const QString statements[] = {QStringLiteral("select * from odbc_no_such_table"),
                                  QStringLiteral("selec 1 from odbc_no_such_table")};
    for (const QString& sql : statements) {
        SCOPED_TRACE(sql.toStdString());
        try {
            run(sql);
            ADD_FAILURE() << "the statement ran";
        } catch (const db::Error& e) {
            // Driver messages come with bracketed prefixes such as "[unixODBC][FreeTDS][SQL
            // Server]"; the description must start after them.
            EXPECT_FALSE(e.description().startsWith(QLatin1Char('['))) << e.what();
            EXPECT_FALSE(e.description().isEmpty());
            // An SQLSTATE is five characters long.
            EXPECT_EQ(e.sqlState().size(), 5) << e.sqlState().toStdString();
        }
    }
    try {
        // The loop has already shown that this statement fails; what is added here is that the
        // message names the missing table.
        run(QStringLiteral("select * from odbc_no_such_table"));
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.description().contains(QLatin1String("odbc_no_such_table"))) << e.what();
    }
    EXPECT_EQ(single(QStringLiteral("select 1 + 1")).toInt(), 2);  // the connection is still good
}

TEST_F(OdbcDriverTest, TransactionsCommitAndRollBack) {
    recreate(QStringLiteral("odbc_tx"), QStringLiteral("id INTEGER"));
    const QString count = QStringLiteral("select count(*) from odbc_tx");

    backend->beginTransaction();
    EXPECT_TRUE(backend->inTransaction());
    run(QStringLiteral("insert into odbc_tx (id) values (1)"));
    // The refused second begin must leave the first transaction open: the rollback below still has
    // to find it and undo row 1.
    EXPECT_THROW(backend->beginTransaction(), db::Error);
    backend->rollbackTransaction();
    EXPECT_FALSE(backend->inTransaction());
    EXPECT_EQ(single(count).toInt(), 0);

    backend->beginTransaction();
    run(QStringLiteral("insert into odbc_tx (id) values (2)"));
    backend->commitTransaction();
    // Back in autocommit: this row is kept without a commit.
    run(QStringLiteral("insert into odbc_tx (id) values (3)"));
    // Closing drops whatever was not committed, so the sum read on the new connection counts only
    // kept rows: 2 + 3 = 5. Had row 1 survived its rollback, it would be 6.
    backend.reset();

    backend = open();
    EXPECT_EQ(single(QStringLiteral("select sum(id) from odbc_tx")).toInt(), 5);
    // The new connection has no transaction open, so there is nothing to commit or roll back and
    // both calls throw.
    EXPECT_THROW(backend->commitTransaction(), db::Error);
    EXPECT_THROW(backend->rollbackTransaction(), db::Error);
}

TEST_F(OdbcDriverTest, AnOpenTransactionIsRolledBackWhenTheConnectionCloses) {
    recreate(QStringLiteral("odbc_tx"), QStringLiteral("id INTEGER"));
    backend->beginTransaction();
    run(QStringLiteral("insert into odbc_tx (id) values (1)"));
    // open() finishes before the assignment destroys the old backend, so two connections exist for
    // a moment. The count runs after the old one has closed with its insert uncommitted.
    backend = open();
    EXPECT_EQ(single(QStringLiteral("select count(*) from odbc_tx")).toInt(), 0);
}

TEST_F(OdbcDriverTest, AStatementPastTheTimeoutIsStoppedWithTheServersMessage) {
    backend->setTimeoutSeconds(1);
    QElapsedTimer clock;
    clock.start();
    try {
        run(longStatement(onSqlServer()));
        FAIL() << "the statement finished";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.description(), QStringLiteral("Query timeout expired"));
        EXPECT_EQ(e.sqlState(), QStringLiteral("HYT00"));
    }
    // Stopped at the time-out, not at its end (minutes on; a busy machine
    // stretches the second only by a few).
    EXPECT_LT(clock.elapsed(), 30000);
    // The time-out must end the statement and not the connection, which has to serve the next one.
    EXPECT_EQ(single(QStringLiteral("select 7")).toInt(), 7);
}

TEST_F(OdbcDriverTest, ATimeoutOfZeroWaitsAsLongAsItTakes) {
    // Zero means no limit, not "give up at once". The statement is made to take a noticeable time,
    // so that a zero taken literally would stop it.
    backend->setTimeoutSeconds(0);
    const QString sql = onSqlServer() ? QStringLiteral("waitfor delay '00:00:01'; select 1")
                                      : QStringLiteral(
                                            "with recursive c(x) as (select 1 union all select x + 1 from c "
                                            "where x < 2000000) select count(*) from c");
    EXPECT_NO_THROW(run(sql));
}

TEST_F(OdbcDriverTest, ABatchGivesItsFirstResultAfterTheLeadingRowCounts) {
    if (!onSqlServer()) GTEST_SKIP() << "SQLite's ODBC driver runs one statement at a time";
    recreate(QStringLiteral("odbc_batch"), QStringLiteral("id INTEGER"));
    // The two inserts send row counts before any columns, and the backend has to step over them to
    // reach the first select. What follows that select, the 'second' row and the update, must not
    // replace its three rows.
    const db::ResultSet rs =
        run(QStringLiteral("set nocount off; insert into odbc_batch (id) values (1); insert into odbc_batch "
                           "(id) values (2), (3); "
                           "select id from odbc_batch order by id; select 'second'; update odbc_batch set id "
                           "= id where id > 1"));
    ASSERT_EQ(rs.columns.size(), 1u);
    ASSERT_EQ(rs.rows.size(), 3u);
    EXPECT_EQ(rs.rows[2][0].toInt(), 3);
    // The count is not a running total: the two inserts together would give 1 + 2 = 3.
    EXPECT_EQ(rs.rowsAffected, 2);
}

TEST_F(OdbcDriverTest, AProcedureTakesItsParametersByName) {
    if (!onSqlServer()) GTEST_SKIP() << "SQLite has no stored procedures";
    // SQL Server wants a create procedure to be the first statement of its batch, so it is sent by
    // itself.
    run(
        QStringLiteral("create or alter procedure odbc_echo @name varchar(20), @amount money as "
                       "select @name as name, @amount as amount"));
    // The parameters are given in the reverse of the declared order, so matching by position would
    // put the amount into @name. A decimal unit is a ten-thousandth: 12345 units are 1.2345.
    const db::ResultSet rs = backend->call(
        QStringLiteral("odbc_echo"),
        {{QStringLiteral("@amount"), db::ParamType::Money, 0, Value(db::Decimal::fromUnits(12345))},
         {QStringLiteral("@name"), db::ParamType::VarChar, 20, Value(QStringLiteral("Muñoz"))}});
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(rs.rows[0][0].toString(), QStringLiteral("Muñoz"));
    EXPECT_EQ(rs.rows[0][1], Value(db::Decimal::fromUnits(12345)));
}

TEST_F(OdbcDriverTest, ConnectionOpensTheBackendAndKeepsNoPassword) {
    // The braces make the semicolon part of the password, so the value does not end at "not".
    const auto connection = db::Connection::open(QStringLiteral("Provider=ODBC;") + connectionString() +
                                                 QStringLiteral(";PWD={not;kept};Connect Timeout=5"));
    EXPECT_FALSE(connection->ConnectionString().contains(QLatin1String("not;kept")));
    EXPECT_TRUE(connection->ConnectionString().startsWith(QLatin1String("Provider=ODBC;")));
    EXPECT_EQ(connection->execute(QStringLiteral("select 'ok' as answer"))[0].toString(),
              QStringLiteral("ok"));
}

// A result read a batch at a time: the connection's next statement, and a
// transaction, first read what is left of it, which then comes out whole.
TEST_F(OdbcDriverTest, AStreamIsReadInBatchesAndItsRestBeforeTheNextStatement) {
    recreate(QStringLiteral("odbc_stream"), QStringLiteral("n INTEGER"));
    QStringList values;
    for (int n = 0; n < 25; ++n) values << QStringLiteral("(%1)").arg(n);
    run(QStringLiteral("insert into odbc_stream (n) values %1").arg(values.join(u',')));
    const auto numbers = [](const db::Rows& rows) {
        std::vector<qint64> out;
        for (db::ConstRow row : rows) out.push_back(row[0].toInt());
        return out;
    };
    std::vector<qint64> all(25);
    std::iota(all.begin(), all.end(), 0);

    for (const bool transaction : {false, true}) {
        SCOPED_TRACE(transaction ? "a transaction" : "a statement");
        // Of the 25 rows, 0 to 24, the first fetch takes ten and leaves 15 unread on the
        // connection, which the next statement has to deal with.
        auto stream = backend->stream(QStringLiteral("select n from odbc_stream order by n"));
        ASSERT_EQ(stream->columns().size(), 1u);
        db::Rows rows;
        EXPECT_TRUE(stream->fetch(rows, 10));
        EXPECT_EQ(rows.size(), 10u);
        // A poll's statement, which may not wait, gives up as on a lock and leaves the stream alone.
        backend->setLockWaitMs(0);
        try {
            run(QStringLiteral("select count(*) from odbc_stream"));
            ADD_FAILURE() << "a poll waited for the stream's rows";
        } catch (const db::Error& error) {
            EXPECT_TRUE(db::IsLockHeld(error)) << error.what();
        }
        // With a wait allowed, the next statement may read the 15 remaining rows first and then
        // run.
        backend->setLockWaitMs(5000);
        if (transaction) {
            // The row 99 written here must not turn up in the stream, and the rollback must not
            // lose the rows read ahead for it. It also leaves the table at 25 rows.
            backend->beginTransaction();
            run(QStringLiteral("insert into odbc_stream (n) values (99)"));
            backend->rollbackTransaction();
        } else {
            EXPECT_EQ(single(QStringLiteral("select count(*) from odbc_stream")).toInt(), 25);
        }
        // fetch() adds to `rows`, so after the loop it holds the first ten and the rest, in order
        // and without gaps or repeats.
        while (stream->fetch(rows, 10)) {
        }
        EXPECT_EQ(numbers(rows), all);
    }

    // A statement without a result set still gives a stream: no columns, and the first fetch
    // returns false. No n is above 100, so the table stays as it is.
    auto nothing = backend->stream(QStringLiteral("delete from odbc_stream where n > 100"));
    db::Rows none;
    EXPECT_TRUE(nothing->columns().empty());
    EXPECT_FALSE(nothing->fetch(none, 10));

    auto cut = backend->stream(QStringLiteral("select n from odbc_stream order by n"));
    db::Rows some;
    ASSERT_TRUE(cut->fetch(some, 5));
    // The stream outlives its backend with 20 rows unread. Its next fetch must throw, not return
    // false, which would pass for a normal end.
    backend.reset();
    EXPECT_THROW(cut->fetch(some, 5), db::Error);
}

// A statement that writes between two batches, outside a transaction, comes
// after the whole of the stream: the rows still to come are as they were.
TEST_F(OdbcDriverTest, AWriteBetweenTwoBatchesLeavesTheRowsToComeAsTheyWere) {
    recreate(QStringLiteral("odbc_stream"), QStringLiteral("n INTEGER, item VARCHAR(20)"));
    QStringList values;
    // arg() replaces both %1 marks with the same number, so 3 gives (3, 'ITEM 3').
    for (int n = 0; n < 25; ++n) values << QStringLiteral("(%1, 'ITEM %1')").arg(n);
    run(QStringLiteral("insert into odbc_stream (n, item) values %1").arg(values.join(u',')));
    auto stream = backend->stream(QStringLiteral("select n, item from odbc_stream order by n"));
    db::Rows rows;
    ASSERT_TRUE(stream->fetch(rows, 10));
    // Row 2 was in the first batch and row 20 is still to come, so the update touches one row on
    // each side of the cut.
    run(QStringLiteral("update odbc_stream set item = 'DONE' where n in (2, 20)"));
    while (stream->fetch(rows, 10)) {
    }
    ASSERT_EQ(rows.size(), 25u);
    for (db::ConstRow row : rows)
        EXPECT_EQ(row[1].toString(), QStringLiteral("ITEM %1").arg(row[0].toInt())) << row[0].toInt();
    // The update did run: the stream shows the old text while the table has the new one.
    EXPECT_EQ(single(QStringLiteral("select item from odbc_stream where n = 20")).toString(),
              QStringLiteral("DONE"));
}
