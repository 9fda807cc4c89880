/*
 * Runs SQL Server style statements against the embedded SQLite database and checks that results,
 * errors, transactions and row updates come back as a caller of the real server would expect them.
 * The fixture creates two tables, and its tests send statements through run() and read the
 * Recordset that comes back. Faults and made-up answers are planned on the connection beforehand
 * and take effect as later statements arrive, so the order of calls within a test matters. The
 * tests on optimistic updates and connection strings stand outside the fixture, because they need
 * connections of their own over a temporary folder or in memory.
 */
#include "embedded_connection.h"
#include "platform/db/atomically.h"
#include "platform/db/lock_wait.h"
#include "platform/db/sql_text.h"
#include "platform/db/time_out.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using db::Value;

// Gives the tests an error log table and a patient table whose columns cover text, money, decimal,
// bit, int, float and datetime. IDNum is the primary key, so a test that inserts 'A1' again also
// proves that the earlier 'A1' is gone.
class ConnectionTest : public EmbeddedConnectionTest {
protected:
    void SetUp() override {
        EmbeddedConnectionTest::SetUp();
        // These definitions are in the embedded database's own dialect, with one dot between
        // database and table, while the statements under test use the server's two dots. Columns
        // that a test leaves out of its insert come back null, since none of them has a default.
        createTable(
            QStringLiteral("CREATE TABLE STATION.tbNurseErrLog (ModuleName varchar(50) COLLATE TSQL, "
                           "HostName varchar(50) COLLATE "
                           "TSQL, UserID varchar(10) COLLATE TSQL, ErrMessage varchar(500) COLLATE TSQL, "
                           "Transdate datetime, "
                           "ErrSource varchar(100) COLLATE TSQL);"
                           "CREATE TABLE PATIENT_DATA.tbPatient2 (IDNum varchar(10) COLLATE TSQL PRIMARY "
                           "KEY, HospNum varchar(10) "
                           "COLLATE TSQL, RoomRate money, Deposit decimal(18,2), IsBilled bit, Days int, "
                           "Weight float, AdmDate "
                           "datetime);"));
    }
};

TEST_F(ConnectionTest, LogsEveryStatementTextAsSent) {
    // The doubled quote, Host_Name() and getdate() would all look different if the log kept a
    // translated or evaluated text, so comparing the logged text with this one shows it is stored
    // as the caller wrote it.
    const QString insert = QStringLiteral(
        "Insert Into STATION..tbNurseErrLog(ModuleName,HostName,UserID,ErrMessage,Transdate,ErrSource) "
        "Values('frmCharge',Host_Name(), 'U01','can''t save',getdate(),'cmdSave_Click')");
    run(insert);
    run(QStringLiteral("select * from STATION..tbNurseErrLog"));
    // Checked before the third statement is run. A count of exactly 2 also means that creating the
    // tables in SetUp does not appear in the log.
    ASSERT_EQ(connection->statementLog().size(), 2);
    EXPECT_EQ(connection->statementLog().first(), insert);
    db::Recordset rs = run(QStringLiteral("select ErrMessage, Transdate from STATION..tbNurseErrLog"));
    // The lower-case name finds the ErrMessage column, so field lookup disregards case, and the
    // doubled quote has become a single one in the stored value.
    EXPECT_EQ(rs[QStringLiteral("errmessage")].toString(), QStringLiteral("can't save"));
    // getdate() answers from the fixture's fixed clock rather than the machine's, which is why an
    // exact time can be expected.
    EXPECT_EQ(rs[QStringLiteral("Transdate")].toDateTime(), QDateTime(QDate(2026, 12, 12), QTime(9, 30)));
}

TEST_F(ConnectionTest, FaultSeamFailsTheKthStatementFromNow) {
    // The count starts at the next statement, so 2 lets 'A1' through and strikes 'A2'. The fault
    // is then used up: 'A3' runs, and the table ends with two rows.
    connection->failStatement(2, db::Error(QStringLiteral("General network error.")));
    run(QStringLiteral("insert into PATIENT_DATA..tbPatient2 (IDNum) values ('A1')"));
    try {
        run(QStringLiteral("insert into PATIENT_DATA..tbPatient2 (IDNum) values ('A2')"));
        FAIL() << "the second statement should fail";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.description(), QStringLiteral("General network error."));
    }
    run(QStringLiteral("insert into PATIENT_DATA..tbPatient2 (IDNum) values ('A3')"));
    EXPECT_EQ(run(QStringLiteral("select count(*) as n from PATIENT_DATA..tbPatient2"))[0].toInt(), 2);
}

TEST_F(ConnectionTest, EachPlannedFaultFiresAtItsOwnStatement) {
    // Both counts are taken from the same point, and a statement that fails still uses up a turn.
    // If the second fault began counting only after the first had fired, the outcomes would be
    // first, ran, second.
    connection->failStatement(1, db::Error(QStringLiteral("first")));
    connection->failStatement(2, db::Error(QStringLiteral("second")));
    const QString insert = QStringLiteral("insert into PATIENT_DATA..tbPatient2 (IDNum) values ('A%1')");
    QStringList outcomes;
    for (int i = 1; i <= 3; ++i) {
        try {
            run(insert.arg(i));
            outcomes << QStringLiteral("ran");
        } catch (const db::Error& e) {
            outcomes << e.description();
        }
    }
    EXPECT_EQ(outcomes, (QStringList{"first", "second", "ran"}));
}

// A server's answer the embedded hospital cannot give, for the one statement that asks it.
TEST_F(ConnectionTest, AnswerSeamAnswersTheNextStatementThatAsksInPlaceOfRunningIt) {
    run(QStringLiteral("insert into PATIENT_DATA..tbPatient2 (IDNum) values ('A1')"));
    // The first argument is looked for in the statement's text. "select 1 as one" does not mention
    // tbPatient2, so it runs normally and leaves the answer waiting; the next count takes it and
    // gives 7, and the one after that reads the table's real 1.
    connection->answerStatement(QStringLiteral("tbPatient2"),
                                {{{QStringLiteral("n"), db::Kind::Int}}, db::Rows{{Value(7)}}});
    const QString count = QStringLiteral("select count(*) as n from PATIENT_DATA..tbPatient2");
    EXPECT_EQ(run(QStringLiteral("select 1 as one"))[0].toInt(), 1);
    EXPECT_EQ(run(count)[0].toInt(), 7);
    EXPECT_EQ(run(count)[0].toInt(), 1);
    // The insert, the select of 1 and both counts make four, so a statement answered by the seam
    // is logged like one that ran.
    EXPECT_EQ(connection->statementLog().size(), 4);
}

TEST_F(ConnectionTest, RollbackLeavesNothingOfTheTransaction) {
    connection->BeginTrans();
    run(QStringLiteral("insert into PATIENT_DATA..tbPatient2 (IDNum) values ('A1')"));
    // The failed statement does not end the transaction by itself. It is still open for
    // RollbackTrans, which takes away the 'A1' that had succeeded before the failure.
    connection->failStatement(1, db::Error(QStringLiteral("boom")));
    EXPECT_THROW(run(QStringLiteral("insert into PATIENT_DATA..tbPatient2 (IDNum) values ('A2')")),
                 db::Error);
    connection->RollbackTrans();
    EXPECT_EQ(run(QStringLiteral("select count(*) as n from PATIENT_DATA..tbPatient2"))[0].toInt(), 0);

    connection->BeginTrans();
    // The same key goes in again, which the primary key would refuse if the rollback had left the
    // first row behind.
    run(QStringLiteral("insert into PATIENT_DATA..tbPatient2 (IDNum) values ('A1')"));
    connection->CommitTrans();
    EXPECT_EQ(run(QStringLiteral("select count(*) as n from PATIENT_DATA..tbPatient2"))[0].toInt(), 1);
    // The transaction was closed by the commit above, so a second commit has nothing to end and
    // must raise an error.
    EXPECT_THROW(connection->CommitTrans(), db::Error);
}

// An update and the count of the rows it took, in one batch: the count is
// the update's own whatever the connection sends before or after the batch.
TEST_F(ConnectionTest, ABatchEndingInARowCountAnswersTheUpdatesOwnCount) {
    run(QStringLiteral("insert into PATIENT_DATA..tbPatient2 (IDNum, Days) values ('A1', 1)"));
    run(QStringLiteral("insert into PATIENT_DATA..tbPatient2 (IDNum, Days) values ('A2', 1)"));
    // Both rows already hold Days = 1, so the updates change no value. The counts are of rows
    // matched by the condition: one for 'A1', two for Days = 1 and none for an unknown key.
    const struct {
        const char* where;
        int counted;
    } cases[] = {{"IDNum = 'A1'", 1}, {"Days = 1", 2}, {"IDNum = 'none'", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const db::Recordset counted =
            run(QStringLiteral("Update PATIENT_DATA..tbPatient2 Set Days = 1 Where %1; SELECT @@ROWCOUNT AS "
                               "Changed")
                    .arg(QLatin1String(c.where)));
        // Even when the update matches nothing, the batch answers with one row holding 0, so a
        // caller may read the count without treating an empty result as a special case.
        ASSERT_FALSE(counted.eof());
        EXPECT_EQ(counted[0].toInt(), c.counted);
    }
}

// A save's failure is what its caller hears of, and nothing of it stays.
TEST_F(ConnectionTest, AtomicallyPassesTheBodysFailureOnAndLeavesNothing) {
    try {
        // The insert succeeds before the body throws, so the final count of 0 proves a rollback
        // and not merely a write that never happened. The error must arrive with its description
        // unchanged, and the connection must be out of the transaction by then.
        db::atomically(*connection, [&] {
            run(QStringLiteral("insert into PATIENT_DATA..tbPatient2 (IDNum) values ('A1')"));
            throw db::Error(db::LockHeldElsewhere(), QString(), db::kLockTimeOutNumber);
        });
        ADD_FAILURE() << "the failure was swallowed";
    } catch (const db::Error& error) {
        EXPECT_EQ(error.description(), db::LockHeldElsewhere());
    }
    EXPECT_FALSE(connection->inTransaction());
    EXPECT_EQ(run(QStringLiteral("select count(*) as n from PATIENT_DATA..tbPatient2"))[0].toInt(), 0);

    // A write on its own opens a transaction; inside the caller's it joins it.
    connection->failStatement(1, db::Error(QStringLiteral("boom")));
    EXPECT_THROW(
        db::executeAtomically(*connection,
                              QStringLiteral("insert into PATIENT_DATA..tbPatient2 (IDNum) values ('A1')")),
        db::Error);
    // The planned fault strikes the insert itself, after executeAtomically has opened its
    // transaction. The pair of checks tells the two moments apart: a transaction was open when the
    // fault fired, and none is open once the error has reached the caller.
    EXPECT_TRUE(connection->lastFaultInTransaction());
    EXPECT_FALSE(connection->inTransaction());
    connection->BeginTrans();
    // With a transaction already open, the helper must not commit on its way out. The transaction
    // is still there afterwards, and the caller's rollback removes 'A2'.
    db::executeAtomically(*connection,
                          QStringLiteral("insert into PATIENT_DATA..tbPatient2 (IDNum) values ('A2')"));
    EXPECT_TRUE(connection->inTransaction());
    connection->RollbackTrans();
    EXPECT_EQ(run(QStringLiteral("select count(*) as n from PATIENT_DATA..tbPatient2"))[0].toInt(), 0);
}

TEST_F(ConnectionTest, ValuesComeBackInTheServersKinds) {
    // Dates are read month first with a 12-hour clock, so '12/01/2026 08:15:00 PM' is 1 December
    // at 20:15. The empty HospNum must stay an empty text, distinct from the null that the second
    // row has in the same column.
    run(QStringLiteral(
        "insert into PATIENT_DATA..tbPatient2 (IDNum, HospNum, RoomRate, Deposit, IsBilled, Days, "
        "Weight, AdmDate) values ('A1', '', 1500.25, 0.1, 1, 3, 55.5, '12/01/2026 08:15:00 PM')"));
    run(QStringLiteral("insert into PATIENT_DATA..tbPatient2 (IDNum) values ('A2')"));
    db::Recordset rs = run(QStringLiteral("select * from PATIENT_DATA..tbPatient2 order by IDNum"));
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs[QStringLiteral("HospNum")], Value(QString()));
    EXPECT_EQ(rs[QStringLiteral("RoomRate")], Value(*db::Decimal::parse(QStringLiteral("1500.25"))));
    EXPECT_EQ(rs[QStringLiteral("Deposit")].kind(), db::Kind::Decimal);
    EXPECT_EQ(rs[QStringLiteral("IsBilled")], Value(true));
    EXPECT_EQ(rs[QStringLiteral("Days")], Value(3));
    EXPECT_EQ(rs[QStringLiteral("Weight")], Value(55.5));
    EXPECT_EQ(rs[QStringLiteral("AdmDate")], Value(QDateTime(QDate(2026, 12, 1), QTime(20, 15))));
    rs.moveNext();
    EXPECT_TRUE(rs[QStringLiteral("HospNum")].isNull());
    EXPECT_TRUE(rs[QStringLiteral("RoomRate")].isNull());
    // Stepping past the last row is allowed once and sets eof. From there, both reading a field
    // and stepping again raise errors, until moveFirst returns to a row.
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_THROW(rs[QStringLiteral("IDNum")], db::Error);
    EXPECT_THROW(rs.moveNext(), db::Error);
    rs.moveFirst();
    // Asked after moveFirst, so that the error comes from the unknown name and not from the
    // position past the end.
    EXPECT_THROW(rs[QStringLiteral("NoSuchField")], db::Error);
    EXPECT_EQ(rs.fieldIndex(QStringLiteral("idnum")), 0);
}

// Runs of one statement share their column list; a column with no declared
// type still takes the kind of what each run returns, and renaming a column
// of one result leaves the others' names alone.
TEST_F(ConnectionTest, RunsOfOneStatementKeepTheirOwnColumns) {
    run(QStringLiteral("insert into PATIENT_DATA..tbPatient2 (IDNum, Days) values ('A1', 3)"));
    run(QStringLiteral("insert into PATIENT_DATA..tbPatient2 (IDNum, HospNum) values ('B1', 'H1')"));
    // The Either column has no declared type. 'A1' has Days and yields the Int 3, 'B1' has null
    // Days and yields the Text 'H1', and a pattern that matches no row falls back to Text.
    const auto lookUp = [this](const char* like) {
        return run(
            QStringLiteral("select IDNum, isnull(Days, HospNum) AS Either from PATIENT_DATA..tbPatient2 "
                           "where IDNum like '%1'")
                .arg(QLatin1String(like)));
    };
    for (int pass = 0; pass < 3; ++pass) {  // the text is cached from its second run
        db::Recordset numbers = lookUp("A%");
        db::Recordset texts = lookUp("B%");
        db::Recordset none = lookUp("Z%");
        EXPECT_EQ(numbers.fieldKind(1), db::Kind::Int) << pass;
        EXPECT_EQ(texts.fieldKind(1), db::Kind::Text) << pass;
        EXPECT_EQ(none.fieldKind(1), db::Kind::Text) << pass;

        // The result is copied before its column is renamed. If the copy shared its column list
        // with the recordset or with the cached statement, the new name would show up in numbers
        // or in the next run of the same text.
        db::ResultSet renamed = numbers.result();
        renamed.columns[0].name = QStringLiteral("Renamed");
        EXPECT_EQ(renamed.columns[0].name, QStringLiteral("Renamed"));
        EXPECT_EQ(numbers.fieldName(0), QStringLiteral("IDNum")) << pass;
        EXPECT_EQ(lookUp("A%").fieldName(0), QStringLiteral("IDNum")) << pass;
    }
}

// Statements sent once each run on the last one's columns while they name
// the same ones: a column of the same name but another declared type, or
// another name, gets its own.
TEST_F(ConnectionTest, StatementsSentOnceKeepTheirOwnColumns) {
    run(
        QStringLiteral("insert into PATIENT_DATA..tbPatient2 (IDNum, HospNum, Days, RoomRate) "
                       "values ('A1', 'H1', 3, 12.5)"));
    // The order of the cases matters, because each is compared with the one before it: same name
    // and type from another column, same name with another type, then same type under another
    // name. The last case goes back to the first one's column.
    struct Case {
        const char* select;
        const char* name;
        db::Kind kind;
        Value value;
    } cases[] = {
        {"IDNum AS X", "X", db::Kind::Text, Value(QStringLiteral("A1"))},
        {"HospNum AS X", "X", db::Kind::Text, Value(QStringLiteral("H1"))},
        {"Days AS X", "X", db::Kind::Int, Value(3)},
        {"RoomRate AS X", "X", db::Kind::Decimal, Value(db::Decimal::fromDouble(12.5))},
        {"RoomRate AS Y", "Y", db::Kind::Decimal, Value(db::Decimal::fromDouble(12.5))},
        {"IDNum AS X", "X", db::Kind::Text, Value(QStringLiteral("A1"))},
    };
    // Carried on across both passes, so the twelve texts run from "1 = 1" to "12 = 12". The
    // condition holds for any number, so the row found stays the same.
    int literal = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (const Case& c : cases) {
            // A literal of its own makes each text new.
            db::Recordset rs = run(QStringLiteral("select %1 from PATIENT_DATA..tbPatient2 where %2 = %2")
                                       .arg(QLatin1String(c.select))
                                       .arg(++literal));
            EXPECT_EQ(rs.fieldName(0), QLatin1String(c.name)) << c.select;
            EXPECT_EQ(rs.fieldKind(0), c.kind) << c.select;
            EXPECT_EQ(rs[0], c.value) << c.select;
        }
    }
}

TEST_F(ConnectionTest, ErrorsSpeakTheServersLanguage) {
    // A missing table is reported with the qualified name as it was sent, while a missing
    // procedure loses its database prefix.
    struct Case {
        const char* sql;
        const char* message;
    } cases[] = {
        {"select * from STATION..tbNoSuch", "Invalid object name 'STATION..tbNoSuch'."},
        {"select NoSuchColumn from PATIENT_DATA..tbPatient2", "Invalid column name 'NoSuchColumn'."},
        {"exec STATION..sp_NoSuch 'x'", "Could not find stored procedure 'sp_NoSuch'."},
        {"use NoSuchDb", "Database 'NoSuchDb' does not exist. Make sure that the name is entered correctly."},
    };
    for (const Case& c : cases) {
        try {
            run(QString::fromUtf8(c.sql));
            ADD_FAILURE() << c.sql << " did not fail";
        } catch (const db::Error& e) {
            EXPECT_EQ(e.description(), QString::fromUtf8(c.message)) << c.sql;
        }
    }
}

TEST_F(ConnectionTest, UseChangesWhereUnqualifiedNamesResolve) {
    run(QStringLiteral("insert into PATIENT_DATA..tbPatient2 (IDNum) values ('A1')"));
    // The table exists, but not in the database that is current at the start, so the bare name
    // must fail until USE switches to PATIENT_DATA.
    EXPECT_THROW(run(QStringLiteral("select IDNum from tbPatient2")), db::Error);
    run(QStringLiteral("USE PATIENT_DATA"));
    EXPECT_EQ(connection->currentDatabase(), QStringLiteral("PATIENT_DATA"));
    EXPECT_EQ(run(QStringLiteral("select IDNum from tbPatient2"))[0].toString(), QStringLiteral("A1"));
}

TEST_F(ConnectionTest, CommandTimeoutStopsALongStatement) {
    createTable(QStringLiteral("CREATE TABLE STATION.tbBig (n int)"));
    // Fills the table with 1 to 2000 through the native interface. The select below joins it to
    // itself twice, giving 2000 x 2000 x 2000, or 8,000,000,000 combinations, far too many to
    // count before the timeout.
    native().executeNative(
        QStringLiteral("WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 2000) "
                       "INSERT INTO STATION.tbBig SELECT n FROM c"));
    connection->setCommandTimeout(1);
    try {
        run(QStringLiteral("select count(*) from STATION..tbBig a, STATION..tbBig b, STATION..tbBig c"));
        FAIL() << "should time out";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.description(), QStringLiteral("Query timeout expired"));
    }
}

// Two stations read the same counter row; the second one's write must fail
// rather than hand out the same number twice.
TEST(OptimisticUpdate, RefusesToOverwriteAnotherStationsChange) {
    // Declared before the connections, so it is destroyed after them and the folder is removed
    // once they have been closed.
    QTemporaryDir folder;
    const QString connectionString = QStringLiteral("Provider=Embedded;Data Source=") + folder.path();
    auto first = db::Connection::open(connectionString);
    static_cast<db::SqliteBackend&>(first->backend())
        .executeNative(
            QStringLiteral("CREATE TABLE STATION.tbRUVChargeSlip (ChargeSlip int, StationID varchar(5) "
                           "COLLATE TSQL); INSERT INTO STATION.tbRUVChargeSlip VALUES (100, 'TLM');"));
    auto second = db::Connection::open(connectionString);

    const QString sql = QStringLiteral("Select * from STATION..tbRUVChargeSlip");
    // Both recordsets read 100 before either writes. The second station stores 101; the first
    // would also store 101, but the row no longer holds the 100 it read, so its update throws and
    // the counter stays at 101.
    db::Recordset mine = first->execute(sql, db::LockType::Optimistic);
    db::Recordset theirs = second->execute(sql, db::LockType::Optimistic);
    theirs.setField(QStringLiteral("ChargeSlip"), theirs[QStringLiteral("ChargeSlip")].toInt() + 1);
    theirs.update();
    mine.setField(QStringLiteral("ChargeSlip"), mine[QStringLiteral("ChargeSlip")].toInt() + 1);
    EXPECT_THROW(mine.update(), db::Error);
    EXPECT_EQ(first->execute(sql)[QStringLiteral("ChargeSlip")].toInt(), 101);

    // Reading the row again is the way on after a refused update: the new recordset starts from
    // 101, and its 102 is seen by the other connection.
    db::Recordset fresh = first->execute(sql, db::LockType::Optimistic);
    fresh.setField(QStringLiteral("chargeslip"), 102);
    fresh.update();
    EXPECT_EQ(second->execute(sql)[QStringLiteral("ChargeSlip")].toInt(), 102);
    // An updatable recordset needs a single table to write back to, so a join is refused when it
    // is opened. A recordset opened without the optimistic lock is refused later, at setField.
    EXPECT_THROW(first->execute(
                     QStringLiteral("Select a.* from STATION..tbRUVChargeSlip a, STATION..tbRUVChargeSlip b"),
                     db::LockType::Optimistic),
                 db::Error);
    EXPECT_THROW(first->execute(sql).setField(QStringLiteral("ChargeSlip"), 1), db::Error);
}

TEST_F(ConnectionTest, AnUpdatableRowWritesBackColumnsWithBracketsInTheirNames) {
    // The column names are Rate]x and Note [1]. The update has to quote them itself when it writes
    // the row back, and an undoubled closing bracket would end the name too early.
    createTable(QStringLiteral("CREATE TABLE STATION.tbOdd (\"Rate]x\" int, \"Note [1]\" varchar(10))"));
    run(QStringLiteral("insert into STATION..tbOdd values (1, 'a')"));
    db::Recordset rs =
        connection->execute(QStringLiteral("select * from STATION..tbOdd"), db::LockType::Optimistic);
    rs.setField(QStringLiteral("Rate]x"), 2);
    rs.setField(QStringLiteral("Note [1]"), QStringLiteral("b"));
    rs.update();
    // Inside brackets only the closing one is doubled, so [Rate]]x] names Rate]x and [Note [1]]]
    // names Note [1].
    db::Recordset back = run(QStringLiteral("select [Rate]]x], [Note [1]]] from STATION..tbOdd"));
    EXPECT_EQ(back[0].toInt(), 2);
    EXPECT_EQ(back[1].toString(), QStringLiteral("b"));
}

// Read as ODBC reads it: a braced value may hold ';' and '=', and neither
// changes the provider nor stays in the kept text.
TEST(ConnectionString, BracedValuesStayValuesAndThePasswordIsNotKept) {
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/odd;name");
    // Split at every semicolon, this text would cut the folder's name short and yield a second
    // Provider taken from inside the password. The database file found under the full path shows
    // that neither happened.
    const auto connection = db::Connection::open(QStringLiteral("Provider=Embedded;Data Source={") + path +
                                                 QStringLiteral("};PWD={x;Provider=ODBC;Driver=Nope}"));
    EXPECT_EQ(connection->serverName(), QStringLiteral("(local)"));
    EXPECT_TRUE(QFileInfo::exists(path + QStringLiteral("/wardstation.db")));
    EXPECT_FALSE(connection->ConnectionString().contains(QLatin1String("x;")));
    EXPECT_FALSE(connection->ConnectionString().contains(QLatin1String("PWD"), Qt::CaseInsensitive));
    EXPECT_EQ(
        db::Connection::open(QStringLiteral("Provider=Embedded;Data Source=:memory:"))->ConnectionString(),
        QStringLiteral("Provider=Embedded;Data Source=:memory:"));
}

TEST(ConnectionString, OpeningTheFolderClearsOrphanedSuperJournals) {
    QTemporaryDir folder;
    const QString path = folder.path();
    // Writes a file that names a journal absent from the folder, ended by a zero byte as SQLite
    // does in its super-journals. The flush comes before the time is set, because a write left for
    // closing would renew the modification time.
    auto plant = [&](const char* name, const QDateTime& written) {
        QFile file(path + QLatin1Char('/') + QLatin1String(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((path + QStringLiteral("/STATION.db-journal")).toUtf8() + '\0');
        file.flush();
        file.setFileTime(written, QFileDevice::FileModificationTime);
    };
    // Both files have the same contents and differ in age: the one an hour old is cleared when the
    // folder is opened, and the one just written must stay.
    plant("wardstation.db-mj0A1B2C3D", QDateTime::currentDateTime().addSecs(-3600));
    plant("wardstation.db-mj4E5F6071", QDateTime::currentDateTime());  // a commit in progress elsewhere
    db::Connection::open(QStringLiteral("Provider=Embedded;Data Source=") + path);
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("/wardstation.db-mj0A1B2C3D")));
    EXPECT_TRUE(QFileInfo::exists(path + QStringLiteral("/wardstation.db-mj4E5F6071")));
}
