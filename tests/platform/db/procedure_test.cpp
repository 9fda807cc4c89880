/*
 * Runs stored procedures written in C++ through the embedded connection, from the text of a call
 * to the rows and changes it leaves. Each fixture registers its procedures in the one shared
 * registry; a test then sends a call, whose arguments are bound to the declared parameters before
 * the body runs. The first tests look at binding, refusals, compiled statements and introspection
 * through a procedure that echoes its arguments. The later ones use a procedure that writes twice,
 * to see that a failure at any point undoes the whole call and what a watcher of calls is told.
 */
#include "embedded_connection.h"
#include "platform/db/sqlite/procedures.h"

#include <sqlite3.h>

using db::ParamType;
using db::ProcParam;
using db::Value;

namespace {
// A procedure that hands its arguments back, so a test sees how a call was bound.
void registerEcho() {
    // The fourth field of a parameter is its default, and the two empty-looking ones differ: {} on
    // @IdNum means there is none, so leaving it out is an error, while Value() on @Amount is a
    // default of NULL. The third field is the length that text is cut to, 10 for @IdNum.
    db::ProcedureRegistry::instance().add(
        {QStringLiteral("STATION"),
         QStringLiteral("sp_Test_Echo"),
         {ProcParam{QStringLiteral("@IdNum"), ParamType::VarChar, 10, {}, false},
          ProcParam{QStringLiteral("@Qty"), ParamType::Int, 0, Value(1), false},
          ProcParam{QStringLiteral("@Amount"), ParamType::Money, 0, Value(), false}},
         [](db::ProcContext& p) {
             db::ResultSet r;
             r.columns = {{QStringLiteral("IdNum"), db::Kind::Text},
                          {QStringLiteral("Qty"), db::Kind::Int},
                          {QStringLiteral("Amount"), db::Kind::Decimal},
                          {QStringLiteral("Db"), db::Kind::Text}};
             // Shows that a body can run a query through its context. The test of repeated
             // questions also looks for this statement among the compiled ones, so changing its
             // text changes what that test must expect.
             const Value db = p.query(QStringLiteral("select 'x' as x")).rows.empty()
                                  ? Value()
                                  : Value(QStringLiteral("ok"));
             // @qty is asked for in another case than it was declared in, which holds the lookup
             // to ignoring case.
             r.rows.push_back({p.arg(QStringLiteral("@IdNum")), p.arg(QStringLiteral("@qty")),
                               p.arg(QStringLiteral("@Amount")), db});
             return r;
         }});
}
}  // namespace

class ProcedureTest : public EmbeddedConnectionTest {
protected:
    void SetUp() override {
        // SetUp runs for each test, so when several share a process add() is given a procedure
        // that is already there and has to accept it.
        registerEcho();
        EmbeddedConnectionTest::SetUp();
    }
};

TEST_F(ProcedureTest, BindsPositionalNamedAndDefaultArguments) {
    // Named arguments may come in any order, and the text '7' becomes the Int 7 because the
    // parameter's type decides. The long id is cut to its first 10 characters, "A0001-TOO-". An
    // explicit Null counts as supplied, so it satisfies @IdNum, which has no default, and reads
    // back as an empty string.
    struct Case {
        const char* call;
        const char* idNum;
        qint64 qty;
        const char* amount;  // null: NULL
    } cases[] = {
        {"STATION..sp_Test_Echo 'A0001'", "A0001", 1, nullptr},
        {"exec Station.dbo.sp_Test_Echo 'A0001', 5, 12.5", "A0001", 5, "12.50"},
        {"EXECUTE station..SP_TEST_ECHO @Qty = '7', @IdNum = 'B2'", "B2", 7, nullptr},
        {"STATION..sp_Test_Echo 'A0001-TOO-LONG-ID'", "A0001-TOO-", 1, nullptr},
        {"STATION..sp_Test_Echo Null, 2", "", 2, nullptr},
    };
    for (const Case& c : cases) {
        db::Recordset rs = run(QString::fromUtf8(c.call));
        ASSERT_EQ(rs.recordCount(), 1) << c.call;
        EXPECT_EQ(rs[QStringLiteral("IdNum")].toString(), QString::fromUtf8(c.idNum)) << c.call;
        EXPECT_EQ(rs[QStringLiteral("Qty")].toInt(), c.qty) << c.call;
        if (c.amount)
            EXPECT_EQ(rs[QStringLiteral("Amount")].toDecimal().toString(2), QString::fromUtf8(c.amount))
                << c.call;
        else
            EXPECT_TRUE(rs[QStringLiteral("Amount")].isNull()) << c.call;
    }
}

TEST_F(ProcedureTest, AMoneyArgumentIsRoundedToFourPlacesAsWritten) {
    // 1.00005 lies exactly midway between 1.0000 and 1.0001, and no double holds it exactly, so
    // the right answer has to come from the digits as written. A midway value goes away from zero
    // on both sides: -1.00005 gives -1.0001. Quoted text must give the same result as a bare
    // number.
    struct Case {
        const char* amount;  // as written in the call
        const char* expected;
    } cases[] = {{"1.23456", "1.2346"},
                 {"1.00005", "1.0001"},
                 {"-1.00005", "-1.0001"},
                 {"'1.00005'", "1.0001"},
                 {"1.000049", "1.0000"}};
    for (const Case& c : cases) {
        db::Recordset rs =
            run(QStringLiteral("STATION..sp_Test_Echo 'A', 1, %1").arg(QLatin1String(c.amount)));
        EXPECT_EQ(rs[QStringLiteral("Amount")].toDecimal().toString(4), QString::fromLatin1(c.expected))
            << c.amount;
    }
}

// A poll sends the same question every few seconds: compiled at its first
// run and kept, the statements inside the procedure it calls too, where a
// text sent once is compiled, run and dropped. The savepoint a call opens
// and releases is compiled once as well, not parsed again at every tick.
TEST_F(ProcedureTest, AQuestionSentAgainAndAgainIsCompiledOnce) {
    // Lists the SQL of the statements SQLite currently holds prepared on this connection. A
    // statement that was finalized is gone from the list, so what remains is what was kept.
    // Sorting makes two lists comparable whatever order SQLite walks them in.
    const auto compiled = [this] {
        QStringList texts;
        for (sqlite3_stmt* s = sqlite3_next_stmt(native().handle(), nullptr); s;
             s = sqlite3_next_stmt(native().handle(), s))
            texts << QString::fromUtf8(sqlite3_sql(s));
        texts.sort();
        return texts;
    };
    const QStringList before = compiled();
    EXPECT_EQ(run(QStringLiteral("select 'once' as x"))[0].toString(), QStringLiteral("once"));
    // The same list as before means the statement sent once was not kept.
    EXPECT_EQ(compiled(), before);

    const QString poll = QStringLiteral("STATION..sp_Test_Echo 'A1', 2");
    QStringList afterFirstTick;
    for (int tick = 1; tick <= 3; ++tick) {
        db::Recordset answer = connection->executeRepeating(poll);
        EXPECT_EQ(answer[QStringLiteral("IdNum")].toString(), QStringLiteral("A1")) << tick;
        EXPECT_EQ(answer[QStringLiteral("Db")].toString(), QStringLiteral("ok")) << tick;
        // The first tick sets the mark, so its own comparison below holds by itself. Ticks 2 and 3
        // do the checking: a statement compiled again and kept would show up as a second copy.
        if (tick == 1) afterFirstTick = compiled();
        EXPECT_EQ(compiled(), afterFirstTick) << tick;
    }
    QStringList added = afterFirstTick;
    // Takes away one copy for each earlier statement, so a text compiled twice would still be left
    // over. What stays is the savepoint pair and the body's query in its translated form; the
    // call's own text is not among them, as SQLite never compiles it.
    for (const QString& text : before) added.removeOne(text);
    EXPECT_EQ(added, (QStringList{QStringLiteral("RELEASE ward_procedure_1"),
                                  QStringLiteral("SAVEPOINT ward_procedure_1"),
                                  QStringLiteral("SELECT 'x' AS \"x\"")}));
    // Keeping the compiled statements does not shorten the log: each of the three ticks is still
    // recorded as sent.
    EXPECT_EQ(connection->statementLog().count(poll), 3);
}

// The fourth case finds nothing because a procedure belongs to one database, here STATION. In the
// last two, @idnum and @IdNum are one parameter, and a position counts as supplying it just as a
// name does; the message uses the declared spelling.
TEST_F(ProcedureTest, RefusesCallsTheServerWouldRefuse) {
    struct Case {
        const char* call;
        const char* message;
    } cases[] = {
        {"STATION..sp_Test_Echo",
         "Procedure or function 'sp_Test_Echo' expects parameter '@IdNum', which was not supplied."},
        {"STATION..sp_Test_Echo 'a', 1, 2, 3",
         "Procedure or function sp_Test_Echo has too many arguments specified."},
        {"STATION..sp_Test_Echo @Nope = 1", "@Nope is not a parameter for procedure sp_Test_Echo."},
        {"PATIENT_DATA..sp_Test_Echo 'a'", "Could not find stored procedure 'sp_Test_Echo'."},
        {"STATION..sp_Test_Echo @IdNum = 'a', @Qty = 1, @idnum = 'b'",
         "Parameter '@IdNum' was supplied multiple times."},
        {"STATION..sp_Test_Echo 'a', @IdNum = 'b'", "Parameter '@IdNum' was supplied multiple times."},
    };
    for (const Case& c : cases) {
        try {
            run(QString::fromUtf8(c.call));
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << c.call << " did not fail";
        } catch (const db::Error& e) {
            EXPECT_EQ(e.description(), QString::fromUtf8(c.message)) << c.call;
        }
    }
}

TEST_F(ProcedureTest, CommandObjectPassesTypedNamedParameters) {
    db::Command command(*connection, QStringLiteral("Station.dbo.sp_Test_Echo"));
    // The quote in O'Neil is doubled in the logged text and single again when the procedure
    // receives it. The Money value 99.95 is written with four places, as 99.9500. @Qty is not
    // added, so it does not appear in the call at all and is left to its default.
    command.addParameter(QStringLiteral("@IdNum"), ParamType::VarChar, QStringLiteral("O'Neil"), 10)
        .addParameter(QStringLiteral("@Amount"), ParamType::Money,
                      Value(*db::Decimal::parse(QStringLiteral("99.95"))));
    db::Recordset rs = command.execute();
    EXPECT_EQ(rs[QStringLiteral("IdNum")].toString(), QStringLiteral("O'Neil"));
    EXPECT_EQ(rs[QStringLiteral("Amount")].toDecimal().toString(2), QStringLiteral("99.95"));
    EXPECT_EQ(connection->statementLog().last(),
              QStringLiteral("exec Station.dbo.sp_Test_Echo @IdNum='O''Neil', @Amount=99.9500"));
}

TEST_F(ProcedureTest, IntrospectionAnswersFromTheRegistry) {
    // The introspection queries name no database, so USE decides whose procedures they see. After
    // the switch to PATIENT_DATA below, the same procedure is no longer found.
    run(QStringLiteral("USE STATION"));
    EXPECT_EQ(run(QStringLiteral("select COUNT(1) as ParamCount from information_schema.parameters "
                                 "where specific_name='sp_Test_Echo'"))[QStringLiteral("ParamCount")]
                  .toInt(),
              3);
    EXPECT_EQ(run(QStringLiteral("select COUNT(1) as ParamCount from information_schema.parameters "
                                 "where specific_name='sp_NoSuch'"))[QStringLiteral("ParamCount")]
                  .toInt(),
              0);
    // The name is matched without regard to case, as in a call.
    EXPECT_EQ(run(QStringLiteral("select 1 from sys.procedures where name='sp_test_echo'")).recordCount(), 1);
    run(QStringLiteral("USE PATIENT_DATA"));
    EXPECT_EQ(run(QStringLiteral("select 1 from sys.procedures where name='sp_Test_Echo'")).recordCount(), 0);
}

namespace {
// Writes twice, failing on demand between the writes.
void registerTwoWrites() {
    db::ProcedureRegistry::instance().add(
        {QStringLiteral("STATION"),
         QStringLiteral("sp_Test_TwoWrites"),
         {ProcParam{QStringLiteral("@Fail"), ParamType::Int, 0, Value(0), false}},
         [](db::ProcContext& p) {
             // This write has to come before the statement that can fail; otherwise a failed call
             // would have nothing to undo and the tests would pass without a rollback.
             p.exec(QStringLiteral("insert into STATION..tbWork (Step) values (1)"));
             if (p.arg(0).toInt() == 1)
                 p.exec(QStringLiteral("insert into STATION..tbNoSuchTable values (1)"));
             p.exec(QStringLiteral("insert into STATION..tbWork (Step) values (2)"));
             return db::ResultSet{};
         }});
}
}  // namespace

class ProcedureWritesTest : public ProcedureTest {
protected:
    void SetUp() override {
        registerTwoWrites();
        ProcedureTest::SetUp();
        // Comes after the base SetUp, since creating a table needs the connection. The procedure
        // could be registered earlier because its body looks for the table only when it runs.
        createTable(QStringLiteral("CREATE TABLE STATION.tbWork (Step int)"));
    }
    int steps() { return int(run(QStringLiteral("select count(*) from STATION..tbWork"))[0].toInt()); }
};

TEST_F(ProcedureWritesTest, AProcedureWritesAllOrNothing) {
    EXPECT_THROW(run(QStringLiteral("STATION..sp_Test_TwoWrites 1")), db::Error);
    EXPECT_EQ(steps(), 0);
    // Inside the caller's transaction too, which stays open and usable.
    connection->BeginTrans();
    // This row belongs to the caller's transaction and must survive the failed call that follows:
    // only the procedure's own writes go back.
    run(QStringLiteral("insert into STATION..tbWork (Step) values (0)"));
    EXPECT_THROW(run(QStringLiteral("STATION..sp_Test_TwoWrites 1")), db::Error);
    EXPECT_TRUE(connection->inTransaction());
    run(QStringLiteral("STATION..sp_Test_TwoWrites 0"));
    connection->CommitTrans();
    // One row from the caller's insert and two from the call that succeeded. The first insert of
    // the failed call would make it 4.
    EXPECT_EQ(steps(), 3);
}

TEST_F(ProcedureWritesTest, TheFaultSeamReachesEachStatementOfAProcedure) {
    // The call itself counts as a statement besides its two inserts, hence three places to fail.
    // The planned fault is used up when it fires, so the count in steps() runs undisturbed right
    // after it.
    for (int k = 1; k <= 3; ++k) {
        connection->failStatement(k, db::Error(QStringLiteral("Connection lost")));
        EXPECT_THROW(run(QStringLiteral("STATION..sp_Test_TwoWrites 0")), db::Error) << k;
        EXPECT_EQ(steps(), 0) << k;
    }
    run(QStringLiteral("STATION..sp_Test_TwoWrites 0"));
    EXPECT_EQ(steps(), 2);
    // The statements inside stay out of the log: the client did not send them.
    EXPECT_TRUE(connection->statementLog().contains(QStringLiteral("STATION..sp_Test_TwoWrites 0")));
    EXPECT_TRUE(connection->statementLog().filter(QStringLiteral("tbWork (Step)")).isEmpty());
}

namespace {
// Calls the procedure that writes twice from its own body.
void registerCaller() {
    db::ProcedureRegistry::instance().add(
        {QStringLiteral("STATION"), QStringLiteral("sp_Test_CallsTwoWrites"), {}, [](db::ProcContext& p) {
             p.exec(QStringLiteral("STATION..sp_Test_TwoWrites 0"));
             return db::ResultSet{};
         }});
}
}  // namespace

// What the window tests hold every call to: each call the client sends is
// seen once (a call a procedure's body makes is the body's), with whether it
// is marked as writing, a client transaction was open and it changed rows.
TEST_F(ProcedureWritesTest, ACallTheClientSendsIsSeenWithItsTransactionAndItsWrites) {
    registerCaller();
    // The mark is given in another case than the registration and still has to reach the same
    // procedure.
    db::ProcedureRegistry::instance().markWriting(QStringLiteral("station"),
                                                  QStringLiteral("SP_TEST_TWOWRITES"));
    QStringList seen;
    // The lambda holds a reference to seen, so the watcher has to be removed before this test's
    // locals go.
    db::SqliteBackend::watchCalls([&](const db::SqliteBackend::CallSeen& call) {
        seen << QStringLiteral("%1 writes=%2 inTransaction=%3 changedRows=%4")
                    .arg(call.procedure)
                    .arg(call.writes)
                    .arg(call.inTransaction)
                    .arg(call.changedRows);
    });
    run(QStringLiteral("STATION..sp_Test_TwoWrites 0"));
    EXPECT_THROW(run(QStringLiteral("STATION..sp_Test_TwoWrites 1")), db::Error);
    connection->BeginTrans();
    run(QStringLiteral("exec station.dbo.sp_Test_CallsTwoWrites"));
    connection->CommitTrans();
    run(QStringLiteral("STATION..sp_Test_Echo 'A0001'"));
    // An empty function ends the watching. The call after it must add no fifth line to seen.
    db::SqliteBackend::watchCalls({});
    run(QStringLiteral("STATION..sp_Test_TwoWrites 0"));
    // changedRows is a yes or no, so two inserts give 1. The failed call gives 0, because its
    // first insert was undone. The calling procedure shows writes=0 with changedRows=1: the mark
    // is on the procedure it calls and does not pass up, while the rows changed inside do count.
    // Names come out as DATABASE..name even when the call was written with a schema.
    EXPECT_EQ(seen, QStringList({"STATION..sp_Test_TwoWrites writes=1 inTransaction=0 changedRows=1",
                                 "STATION..sp_Test_TwoWrites writes=1 inTransaction=0 changedRows=0",
                                 "STATION..sp_Test_CallsTwoWrites writes=0 inTransaction=1 changedRows=1",
                                 "STATION..sp_Test_Echo writes=0 inTransaction=0 changedRows=0"}));
}
