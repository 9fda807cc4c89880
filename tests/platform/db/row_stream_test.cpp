// A result read a batch at a time: its rows in order, the connection free
// for other statements meanwhile, a transaction that does not cut it short,
// and what is not one SELECT handed out whole.
#include "embedded_connection.h"

#include "platform/db/row_stream.h"

#include <QTemporaryDir>

namespace {

class RowStreamTest : public EmbeddedConnectionTest {
protected:
    void SetUp() override {
        EmbeddedConnectionTest::SetUp();
        createTable(QStringLiteral("CREATE TABLE STATION.tbLog (n int, item varchar(20))"));
        fill();
    }
    // Rows 0 to 24, as "ITEM n".
    void fill() {
        createTable(
            QStringLiteral("DELETE FROM STATION.tbLog; "
                           "WITH RECURSIVE s(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM s WHERE i < 24) "
                           "INSERT INTO STATION.tbLog SELECT i, 'ITEM ' || i FROM s"));
    }
    static std::vector<qint64> numbers(const db::Rows& rows) {
        std::vector<qint64> out;
        for (db::ConstRow row : rows) out.push_back(row[0].toInt());
        return out;
    }
    static std::vector<qint64> upTo(int n) {
        std::vector<qint64> out;
        for (int i = 0; i < n; ++i) out.push_back(i);
        return out;
    }
};

TEST_F(RowStreamTest, ASelectIsReadABatchAtATimeInItsOrder) {
    const QString sql = QStringLiteral("SELECT n, item FROM tbLog ORDER BY n");
    auto stream = connection->stream(sql);
    EXPECT_EQ(connection->statementLog().last(), sql);
    ASSERT_EQ(stream->columns().size(), 2u);
    EXPECT_EQ(stream->columns()[1].name, QStringLiteral("item"));
    db::Rows rows;
    EXPECT_TRUE(stream->fetch(rows, 10));
    EXPECT_EQ(rows.size(), 10u);
    EXPECT_TRUE(stream->fetch(rows, 10));
    EXPECT_FALSE(stream->fetch(rows, 10));
    EXPECT_EQ(numbers(rows), upTo(25));
    EXPECT_EQ(rows[24][1].toString(), QStringLiteral("ITEM 24"));
    EXPECT_FALSE(stream->fetch(rows, 10));
    EXPECT_EQ(rows.size(), 25u);
}

// The connection's other statements run while the stream is open; a
// transaction first reads the stream's rest, so its rollback cuts nothing short.
TEST_F(RowStreamTest, OtherStatementsAndATransactionLeaveTheStreamWhole) {
    auto stream = connection->stream(QStringLiteral("SELECT n FROM tbLog ORDER BY n"));
    db::Rows rows;
    ASSERT_TRUE(stream->fetch(rows, 5));
    EXPECT_EQ(run(QStringLiteral("SELECT count(*) AS c FROM tbLog"))["c"].toInt(), 25);
    connection->BeginTrans();
    run(QStringLiteral("INSERT INTO tbLog (n, item) VALUES (99, 'ADDED')"));
    connection->RollbackTrans();
    while (stream->fetch(rows, 5)) {
    }
    EXPECT_EQ(numbers(rows), upTo(25));
}

// A statement that writes, run between two batches outside a transaction,
// leaves the rows still to come as they were when the stream started: a
// list is of one moment, never half before and half after a change.
TEST_F(RowStreamTest, AWriteBetweenTwoBatchesLeavesTheRowsToComeAsTheyWere) {
    struct Case {
        const char* name;
        QString write;
    };
    const Case cases[] = {
        {"update", QStringLiteral("UPDATE tbLog SET item = 'DONE' WHERE n IN (2, 20)")},
        {"delete", QStringLiteral("DELETE FROM tbLog WHERE n IN (2, 20)")},
        {"insert", QStringLiteral("INSERT INTO tbLog (n, item) VALUES (99, 'ADDED')")},
        {"native", QStringLiteral("UPDATE STATION.tbLog SET item = 'DONE' WHERE n IN (2, 20)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill();
        // In the table's own order: stepped as it is read, not sorted first.
        auto stream = connection->stream(QStringLiteral("SELECT n, item FROM tbLog"));
        db::Rows rows;
        ASSERT_TRUE(stream->fetch(rows, 10));
        if (QLatin1String(c.name) == QLatin1String("native"))
            native().executeNative(c.write);
        else
            run(c.write);
        while (stream->fetch(rows, 10)) {
        }
        EXPECT_EQ(numbers(rows), upTo(25));
        for (db::ConstRow row : rows)
            EXPECT_EQ(row[1].toString(), QStringLiteral("ITEM %1").arg(row[0].toInt())) << row[0].toInt();
    }
}

TEST_F(RowStreamTest, WhatIsNotOneSelectAndPlannedAnswersComeWhole) {
    auto batch =
        connection->stream(QStringLiteral("SELECT n FROM tbLog WHERE n < 3 ORDER BY n; SELECT 1 AS x"));
    db::Rows rows;
    EXPECT_FALSE(batch->fetch(rows, 1));
    EXPECT_EQ(numbers(rows), upTo(3));

    connection->answerStatement(QStringLiteral("FROM tbLog"),
                                db::ResultSet{{{"n", db::Kind::Int}}, {{db::Value(7)}}});
    auto answered = connection->stream(QStringLiteral("SELECT n FROM tbLog"));
    db::Rows planned;
    EXPECT_FALSE(answered->fetch(planned, 100));
    EXPECT_EQ(numbers(planned), std::vector<qint64>{7});

    connection->failStatement(1, db::Error(QStringLiteral("planned")));
    EXPECT_THROW(connection->stream(QStringLiteral("SELECT n FROM tbLog")), db::Error);
}

// The fault seam fails a stream at its row: the rows before it come first.
TEST_F(RowStreamTest, APlannedFaultFailsTheStreamAtItsRow) {
    for (const std::size_t batch : {std::size_t(4), std::size_t(7), std::size_t(100)}) {
        SCOPED_TRACE(batch);
        connection->failStreamAtRow(8, db::Error(QStringLiteral("Lock request time out period exceeded.")));
        auto stream = connection->stream(QStringLiteral("SELECT n FROM tbLog ORDER BY n"));
        db::Rows rows;
        try {
            while (stream->fetch(rows, batch)) {
            }
            FAIL() << "the stream read past its failing row";
        } catch (const db::Error& e) {
            EXPECT_EQ(e.description(), QStringLiteral("Lock request time out period exceeded."));
        }
        EXPECT_EQ(numbers(rows), upTo(7));
        EXPECT_THROW(stream->fetch(rows, batch), db::Error);
    }
    // Planned past the result's last row, it never fires; and it is spent on the stream it failed.
    connection->failStreamAtRow(26, db::Error(QStringLiteral("never")));
    auto whole = connection->stream(QStringLiteral("SELECT n FROM tbLog ORDER BY n"));
    db::Rows rows;
    while (whole->fetch(rows, 10)) {
    }
    EXPECT_EQ(numbers(rows), upTo(25));
    EXPECT_FALSE(whole->fetch(rows, 10));
}

TEST_F(RowStreamTest, AConnectionClosedUnderAStreamSaysSo) {
    auto stream = connection->stream(QStringLiteral("SELECT n FROM tbLog ORDER BY n"));
    db::Rows rows;
    ASSERT_TRUE(stream->fetch(rows, 5));
    connection.reset();
    EXPECT_THROW(stream->fetch(rows, 5), db::Error);
    EXPECT_EQ(rows.size(), 5u);
}

// On files, the stream holds its read lock until its last row or its end:
// another station's write waits only that long.
TEST(RowStreamFiles, TheFilesAreLetGoOfAtTheLastRowOrWhenTheStreamGoes) {
    QTemporaryDir folder;
    const QString where = QStringLiteral("Provider=Embedded;Data Source=%1").arg(folder.path());
    auto reader = db::Connection::open(where);
    auto writer = db::Connection::open(where);
    writer->setLockWaitMs(0);
    reader->execute(QStringLiteral("CREATE TABLE tbLog (n int)"));
    reader->execute(QStringLiteral("INSERT INTO tbLog VALUES (1), (2), (3)"));
    const auto write = [&] { writer->execute(QStringLiteral("INSERT INTO tbLog VALUES (4)")); };
    for (const bool readToTheEnd : {true, false}) {
        SCOPED_TRACE(readToTheEnd ? "read to the end" : "dropped");
        auto stream = reader->stream(QStringLiteral("SELECT n FROM tbLog"));
        db::Rows rows;
        ASSERT_TRUE(stream->fetch(rows, 1));
        EXPECT_THROW(write(), db::Error);
        if (readToTheEnd)
            while (stream->fetch(rows, 1)) {
            }
        else
            stream.reset();
        EXPECT_NO_THROW(write());
    }
}

}  // namespace
