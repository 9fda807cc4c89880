/*
 * Feeds T-SQL schema text to parseSchema and compares the SQLite statements built from the result,
 * character by character. One parameterized test handles single columns in both their CREATE and
 * ALTER forms; the others cover a whole script with key and index, and texts that must be refused.
 * Nothing is run against a database here, so the expected strings are the only check on the
 * translation.
 */
#include "localdb/schema_ddl.h"

#include "platform/db/error.h"

#include <gtest/gtest.h>

using localdb::parseSchema;

namespace {

struct ColumnCase {
    const char* tsql;       // one column as the schema files write it
    const char* sqlite;     // what CREATE TABLE gets
    const char* addColumn;  // what ALTER TABLE ADD COLUMN gets
};

// Each ColumnCase in the list below becomes a test of its own, so one wrong translation doesn't
// hide the others.
class ColumnTranslation : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(ColumnTranslation, CreateAndAddForms) {
    // The column is wrapped in a table because parseSchema takes whole statements.
    const auto schema =
        parseSchema(QStringLiteral("CREATE TABLE t (%1)").arg(QLatin1String(GetParam().tsql)));
    // The sizes are asserted, not just expected, because the lines that follow index element 0.
    ASSERT_EQ(schema.tables.size(), 1u);
    ASSERT_EQ(schema.tables[0].columns.size(), 1u);
    const auto& column = schema.tables[0].columns[0];
    EXPECT_EQ(column.sqliteDefinition(), QLatin1String(GetParam().sqlite));
    EXPECT_EQ(column.sqliteAddDefinition(), QLatin1String(GetParam().addColumn));
}

// In these literals the outer R"( and )" are delimiters and not part of the text, so the decimal
// case expects "Qty" decimal(12,2). Text types gain COLLATE TSQL, while numbers, money and dates
// don't. Type names come out in lower case, bracketed names become quoted ones, and a default ends
// up in exactly one pair of parentheses: ((0)) turns into (0) and -1 into (-1).
INSTANTIATE_TEST_SUITE_P(
    Types, ColumnTranslation,
    ::testing::Values(
        ColumnCase{"IdNum varchar(10) NULL", R"("IdNum" varchar(10) COLLATE TSQL)",
                   R"("IdNum" varchar(10) COLLATE TSQL)"},
        ColumnCase{"Code NCHAR(2)", R"("Code" nchar(2) COLLATE TSQL)", R"("Code" nchar(2) COLLATE TSQL)"},
        ColumnCase{"Notes text", R"("Notes" text COLLATE TSQL)", R"("Notes" text COLLATE TSQL)"},
        ColumnCase{"Amount money", R"("Amount" money)", R"("Amount" money)"},
        ColumnCase{"Qty decimal(12, 2)", R"("Qty" decimal(12,2))", R"("Qty" decimal(12,2))"},
        ColumnCase{"AdmDate DateTime", R"("AdmDate" datetime)", R"("AdmDate" datetime)"},
        ColumnCase{"[Good Up To] datetime", R"("Good Up To" datetime)", R"("Good Up To" datetime)"},
        // IDENTITY becomes SQLite's rowid key; added late it can only be a number.
        ColumnCase{"TransNum int IDENTITY(1,1) PRIMARY KEY",
                   R"("TransNum" INTEGER PRIMARY KEY AUTOINCREMENT)", R"("TransNum" int)"},
        // A key cannot be added; NOT NULL only with a default to fill the old rows.
        ColumnCase{"EmployeeID varchar(10) NOT NULL PRIMARY KEY",
                   R"("EmployeeID" varchar(10) COLLATE TSQL NOT NULL PRIMARY KEY)",
                   R"("EmployeeID" varchar(10) COLLATE TSQL)"},
        ColumnCase{"Status int NOT NULL CONSTRAINT DF_Status DEFAULT ((0))",
                   R"("Status" int NOT NULL DEFAULT (0))", R"("Status" int NOT NULL DEFAULT (0))"},
        ColumnCase{"Flag varchar(1) DEFAULT ('N')", R"("Flag" varchar(1) COLLATE TSQL DEFAULT ('N'))",
                   R"("Flag" varchar(1) COLLATE TSQL DEFAULT ('N'))"},
        ColumnCase{"Delta int DEFAULT -1", R"("Delta" int DEFAULT (-1))", R"("Delta" int DEFAULT (-1))"}));

TEST(SchemaText, TableKeyIndexesAndCommentsAreRead) {
    // The script mixes in what SQLite has no use for: the dbo. prefix, CLUSTERED and NONCLUSTERED,
    // a GO line and two kinds of comment. All of it has to vanish without disturbing the
    // statements around it.
    const auto schema = parseSchema(
        QStringLiteral("-- header comment\n"
                       "CREATE TABLE dbo.tbProfile ( /* inline */ Hospnum varchar(10) NOT NULL, IDNum "
                       "varchar(15) NOT NULL,\n"
                       "  CONSTRAINT PK_tbProfile PRIMARY KEY CLUSTERED (Hospnum, IDNum) );\n"
                       "GO\n"
                       "CREATE UNIQUE NONCLUSTERED INDEX IX_tbProfile_IDNum ON dbo.tbProfile (IDNum DESC)"));
    ASSERT_EQ(schema.tables.size(), 1u);
    EXPECT_EQ(schema.tables[0].name, QLatin1String("tbProfile"));
    // The constraint loses its name, but its columns keep their order, which matters for a key
    // over two columns. The two adjacent raw literals join into one string, NOT from the first
    // meeting NULL from the second.
    EXPECT_EQ(
        schema.tables[0].sqliteCreate(QStringLiteral("STATION")),
        QLatin1String(
            R"(CREATE TABLE IF NOT EXISTS "STATION"."tbProfile" ("Hospnum" varchar(10) COLLATE TSQL NOT )"
            R"(NULL, "IDNum" varchar(15) COLLATE TSQL NOT NULL, PRIMARY KEY ("Hospnum", "IDNum")))"));
    ASSERT_EQ(schema.indexes.size(), 1u);
    // The database name stands before the index and not before the table, as SQLite's CREATE INDEX
    // requires; the table is looked up in that same database. The DESC of the source is not
    // carried over.
    EXPECT_EQ(
        schema.indexes[0].sqliteCreate(QStringLiteral("STATION")),
        QLatin1String(
            R"(CREATE UNIQUE INDEX IF NOT EXISTS "STATION"."IX_tbProfile_IDNum" ON "tbProfile" ("IDNum"))"));
}

TEST(SchemaText, RefusesWhatItCannotCarry) {
    // Each text must raise db::Error instead of being translated in part. The last two hold a
    // column with a collation of its own, where the translation would put TSQL, and a string
    // literal that is never closed.
    const char* const broken[] = {
        "CREATE TABLE t (Notes varchar(max))",                // no length SQLite can take
        "CREATE TABLE t (Stamp datetime DEFAULT getdate())",  // defaults must be constants
        "CREATE TABLE t (a int",                              // unclosed
        "CREATE VIEW v AS SELECT 1",                          // only tables and indexes
        "CREATE TABLE t (a varchar(10) COLLATE Latin1_General_CI_AS)",
        "CREATE TABLE t (a varchar(10) DEFAULT 'x)",
    };
    for (const char* text : broken) EXPECT_THROW(parseSchema(QLatin1String(text)), db::Error) << text;
}

}  // namespace
