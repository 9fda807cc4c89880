// Batches: procedure calls, USE, SET and several statements in one text.
#include "translate_helpers.h"

#include <gtest/gtest.h>

namespace db::tsql::testing {
namespace {

// Returns the statements in the order they run. Names without a database resolve against the
// context, which in its default state means STATION.
std::vector<Statement> batch(const char* tsql, const Context& context = {}) {
    return translate(QString::fromUtf8(tsql), context);
}

// Uses EXPECT because an ASSERT cannot leave a function that returns a value. at(0) then throws on
// an empty list, which fails the test instead of reading past the end.
Statement onlyCall(const char* tsql) {
    const std::vector<Statement> statements = batch(tsql);
    EXPECT_EQ(statements.size(), 1u) << tsql;
    EXPECT_EQ(statements.at(0).kind, Statement::Kind::Call) << tsql;
    return statements.at(0);
}

TEST(ProcedureCalls, WithoutExecAndWithTheDatabaseInAnyCase) {
    const Statement call = onlyCall("STATION..sp_Get_NIRA_PatientList 'C','','',''");
    // The database comes back in its one upper-case spelling however it was typed, while the
    // procedure's name keeps the spelling of the call.
    EXPECT_EQ(call.database, "STATION");
    EXPECT_EQ(call.procedure, "sp_Get_NIRA_PatientList");
    ASSERT_EQ(call.args.size(), 4u);
    EXPECT_EQ(call.args[0].value, Value("C"));
    EXPECT_EQ(call.args[3].value, Value(""));
    // An argument given by position has an empty name; that is how it is told from a named one.
    EXPECT_TRUE(call.args[0].name.isEmpty());

    EXPECT_EQ(onlyCall("Station..CheckIfPNF 'x'").database, "STATION");
    EXPECT_EQ(onlyCall("capd..sp_Z").database, "CAPD");
    EXPECT_TRUE(onlyCall("STATION..sp_NIRA_ChargingCodes").args.empty());
}

TEST(ProcedureCalls, ExecWithNamedArgumentsAndSchema) {
    const Statement call = onlyCall("exec Station.dbo.sp_X @a='1', @b=2");
    EXPECT_EQ(call.database, "STATION");
    EXPECT_EQ(call.procedure, "sp_X");
    ASSERT_EQ(call.args.size(), 2u);
    EXPECT_EQ(call.args[0].name, "@a");
    // Quotes decide the type at this stage: '1' stays text and a bare 2 is an integer. Fitting the
    // value to the parameter's type comes later, when the call is bound.
    EXPECT_EQ(call.args[0].value, Value("1"));
    EXPECT_EQ(call.args[1].name, "@b");
    EXPECT_EQ(call.args[1].value, Value(qint64(2)));
}

TEST(ProcedureCalls, ArgumentValuesOfEveryKind) {
    // A doubled quote becomes one, the N prefix vanishes, and the bare words True and abc are
    // taken as text. The last number is above 9223372036854775807, the largest qint64, so it
    // becomes a Float instead of overflowing.
    const Statement call =
        onlyCall("EXECUTE sp_Y 'it''s', N'ñ', -3, 1.5, Null, True, abc, 12345678901234567890");
    EXPECT_EQ(call.database, "STATION");
    ASSERT_EQ(call.args.size(), 8u);
    EXPECT_EQ(call.args[0].value, Value("it's"));
    EXPECT_EQ(call.args[1].value, Value(QString::fromUtf8("ñ")));
    EXPECT_EQ(call.args[2].value, Value(qint64(-3)));
    EXPECT_EQ(call.args[3].value, Value(1.5));
    EXPECT_TRUE(call.args[4].value.isNull());
    EXPECT_EQ(call.args[5].value, Value("True"));
    EXPECT_EQ(call.args[6].value, Value("abc"));
    EXPECT_EQ(call.args[7].value.kind(), Kind::Float);
}

TEST(ProcedureCalls, UnqualifiedNameResolvesInTheCurrentDatabase) {
    Context context;
    context.currentDatabase = "BILLING";
    EXPECT_EQ(batch("sp_Y 'a'", context).at(0).database, "BILLING");
    // USE inside the batch outranks the database the context started with, but only for the
    // statements after it.
    const std::vector<Statement> statements = batch("USE Laboratory; exec sp_Y", context);
    ASSERT_EQ(statements.size(), 2u);
    EXPECT_EQ(statements[0].kind, Statement::Kind::Use);
    EXPECT_EQ(statements[0].database, "LABORATORY");
    EXPECT_EQ(statements[1].database, "LABORATORY");
}

TEST(Batches, UseChangesWhereLaterTablesResolve) {
    // There is no semicolon here, so the bracketed name must end the USE and the next keyword must
    // start a new statement.
    const std::vector<Statement> statements = batch("use [Patient_Data] select * from tbPatient");
    ASSERT_EQ(statements.size(), 2u);
    EXPECT_EQ(statements[1].sql, "SELECT * FROM PATIENT_DATA.tbPatient");
}

TEST(Batches, SplitAtStatementKeywordsWithOrWithoutSemicolons) {
    const std::vector<Statement> statements =
        batch("SET NOCOUNT ON delete from t where a = 1 insert into t (a) values (1); select a from t;;");
    // The SET still counts as a statement, of kind Nothing, so the delete is at index 1. The two
    // semicolons at the end add none.
    ASSERT_EQ(statements.size(), 4u);
    EXPECT_EQ(statements[0].kind, Statement::Kind::Nothing);
    EXPECT_EQ(statements[1].sql, "DELETE FROM STATION.t WHERE a = 1");
    EXPECT_EQ(statements[2].sql, "INSERT INTO STATION.t (a) VALUES (1)");
    EXPECT_EQ(statements[3].sql, "SELECT a FROM STATION.t");
}

TEST(Batches, SetOptionsWithoutEffectTranslateToNothing) {
    for (const char* text :
         {"SET NOCOUNT OFF", "set dateformat mdy", "SET ANSI_WARNINGS OFF",
          "SET TRANSACTION ISOLATION LEVEL READ UNCOMMITTED", "SET ANSI_NULLS, QUOTED_IDENTIFIER ON"}) {
        // An option without effect gives one statement that does nothing, which differs from a
        // text of only comments and semicolons below: that gives an empty list. The last case sets
        // two options at once and is still a single statement.
        const std::vector<Statement> statements = batch(text);
        ASSERT_EQ(statements.size(), 1u) << text;
        EXPECT_EQ(statements[0].kind, Statement::Kind::Nothing) << text;
    }
    EXPECT_TRUE(batch("  -- nothing here\n /* at all */ ;").empty());
}

struct Refusal {
    const char* tsql;
    const char* message;  // a part of the message
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Refusal. Without it a failing case would be shown as raw bytes rather than as its SQL.
void PrintTo(const Refusal& r, std::ostream* out) {
    *out << r.tsql;
}

class Refuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(Refuses, WithAClearError) {
    // errorOf returns an empty string when the text translates, so a statement wrongly accepted
    // fails here as well, with nothing after "got:".
    const std::string message = errorOf(GetParam().tsql);
    EXPECT_NE(message.find(GetParam().message), std::string::npos) << "got: " << message;
}

// Several of these turn on where the parser stops. In "t t2 t3" the second word is an alias and
// only the third is too many. A condition missing at the end of the text is reported near the last
// word read, 'where'. Comments nest, so the single end mark closes the inner one and leaves the
// outer open. An unclosed bracket gets the same message as an unclosed quote.
INSTANTIATE_TEST_SUITE_P(
    ServerErrors, Refuses,
    ::testing::Values(
        Refusal{"select * from Nowhere..t",
                "Database 'Nowhere' does not exist. Make sure that the name is entered correctly."},
        Refusal{"use Nowhere", "Database 'Nowhere' does not exist."},
        Refusal{"Nowhere..sp_X 1", "Database 'Nowhere' does not exist."},
        Refusal{"select 'abc", "Unclosed quotation mark after the character string 'abc'."},
        Refusal{"select [abc", "Unclosed quotation mark after the character string 'abc'."},
        Refusal{"select 1 /* open /* nested */", "Missing end comment mark '*/'."},
        Refusal{"select a from t where", "Incorrect syntax near the keyword 'where'."},
        Refusal{"select a from t t2 t3", "Incorrect syntax near 't3'."},
        Refusal{"select from t", "Incorrect syntax near the keyword 'from'."},
        Refusal{"select a from t where a = @x", "Must declare the scalar variable \"@x\"."},
        Refusal{"select foo(1)", "'foo' is not a recognized built-in function name."},
        Refusal{"select datepart(fortnight, getdate())", "'fortnight' is not a recognized datepart option."},
        Refusal{"select 1 ?", "Incorrect syntax near '?'."},
        Refusal{"select 1 select", "Incorrect syntax near the keyword 'select'."},
        Refusal{"update t set a = 1 where", "Incorrect syntax near the keyword 'where'."}));

// Forms that SQLite itself understands. Passed through, they could work on the embedded database
// and then be refused by the server. LIMIT is tried twice because right after a table name it
// stands where an alias could, and after ORDER BY it does not.
INSTANTIATE_TEST_SUITE_P(
    SqliteOnlySyntax, Refuses,
    ::testing::Values(Refusal{"select a from t limit 1", "LIMIT is SQLite's"},
                      Refusal{"select a from t order by a limit 1", "LIMIT is SQLite's"},
                      Refusal{"select a || b from t", "'||' is SQLite's"},
                      Refusal{"select ifnull(a, 1) from t",
                              "'ifnull' is not a recognized built-in function name."},
                      Refusal{"select strftime('%Y', a) from t", "'strftime' is not a recognized"},
                      Refusal{"select datetime('now')", "'datetime' is not a recognized"},
                      Refusal{"select julianday(a) from t", "'julianday' is not a recognized"},
                      Refusal{"select a from t where a glob 'x*'", "GLOB is SQLite's"},
                      Refusal{"select \"abc\"", "Double-quoted text is not accepted"},
                      Refusal{"select a from t where a == 1", "'==' is SQLite's"},
                      Refusal{"select `a` from t", "write names as [name]"}));

// The commit after an insert shows that later statements of a batch are checked too. SET
// DATEFORMAT is refused only for an order other than mdy, which is accepted above as having no
// effect. A call without EXEC is recognised only at the start of a batch, so "select 1; sp_X" is a
// syntax error at the name.
INSTANTIATE_TEST_SUITE_P(
    Unsupported, Refuses,
    ::testing::Values(Refusal{"begin tran", "use the connection's BeginTrans"},
                      Refusal{"insert into t values (1) commit", "use the connection's BeginTrans"},
                      Refusal{"declare @x int", "The DECLARE statement is not supported"},
                      Refusal{"if 1 = 1 select 1", "The IF statement is not supported"},
                      Refusal{"select top 10 percent a from t", "TOP ... PERCENT"},
                      Refusal{"select a from t right join u on 1 = 1", "RIGHT and FULL OUTER JOIN"},
                      Refusal{"select a into #x from t", "SELECT ... INTO"},
                      Refusal{"set rowcount 5", "SET ROWCOUNT"},
                      Refusal{"set dateformat dmy", "Only SET DATEFORMAT mdy"},
                      Refusal{"exec sp_X @a = @b", "Must declare the scalar variable \"@b\"."},
                      Refusal{"sp_X 1 select", "Incorrect syntax near the keyword 'select'."},
                      Refusal{"select 1; sp_X", "Incorrect syntax near 'sp_X'."},
                      Refusal{"select 0x1F", "Binary literals"}));

TEST(BadInput, NulUnicodeAndHugeTextEndInAnErrorOrATranslation) {
    // The length is given because a plain C string would end at the NUL: the 12 characters are the
    // eight up to the opening quote, then a, NUL, b and the closing quote.
    EXPECT_NE(errorOf(std::string("select 'a\0b'", 12)), "");
    EXPECT_EQ(errorOf("select 'ünïcødé ✓' from [tbl ✓]"), "");
    EXPECT_EQ(errorOf("select ✓"), "");  // a name SQLite will judge
    const std::string huge = "select '" + std::string(100000, 'x') + "'";
    EXPECT_EQ(sqlOf(huge), "SELECT '" + std::string(100000, 'x') + "'");
    EXPECT_NE(errorOf("select '" + std::string(100000, 'x')).find("Unclosed quotation mark"),
              std::string::npos);
}

TEST(BadInput, DeepNestingIsAnErrorNotACrash) {
    // Parentheses, subqueries, minus signs and NOT each nest in their own way, and each needs the
    // depth limit, since a parser that calls itself for each level would otherwise run out of
    // stack.
    const std::string nested = "select " + std::string(5000, '(') + "1" + std::string(5000, ')');
    EXPECT_NE(errorOf(nested).find("nested too deeply"), std::string::npos);
    std::string subqueries = "select 1";
    for (int i = 0; i < 200; ++i) subqueries = "select (" + subqueries + ")";
    EXPECT_NE(errorOf(subqueries).find("nested too deeply"), std::string::npos);
    std::string negations = "select ";
    // The space matters: two minus signs side by side would start a comment and nothing would be
    // nested.
    for (int i = 0; i < 5000; ++i) negations += "- ";
    EXPECT_NE(errorOf(negations + "1").find("nested too deeply"), std::string::npos);
    std::string nots = "select a from t where ";
    for (int i = 0; i < 5000; ++i) nots += "not ";
    EXPECT_NE(errorOf(nots + "a = 1").find("nested too deeply"), std::string::npos);
}

// A chain of additions is long but not nested in its source, so it must not hit the depth limit
// even though its translation is 20000 calls deep.
TEST(BadInput, LongOperatorChainsStayLinear) {
    std::string chain = "select a";
    for (int i = 0; i < 20000; ++i) chain += " + a";
    const std::string sql = sqlOf(chain);
    // Searching backwards from position 0 can only match at the start, so this tests a prefix. The
    // calls open one inside the other because addition groups from the left: a + a + a is
    // tsql_add(tsql_add(a, a), a).
    EXPECT_EQ(sql.rfind("SELECT tsql_add(tsql_add(", 0), 0u);
    // Each further "+ a" may add only the 13 characters of "tsql_add(, a)", giving 8 + 260000 in
    // all. Any operand written out twice would break the sum.
    EXPECT_EQ(sql.size(), std::string("SELECT a").size() + 20000 * std::string("tsql_add(, a)").size());
}

}  // namespace
}  // namespace db::tsql::testing
