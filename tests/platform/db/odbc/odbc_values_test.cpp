/*
 * Checks that values keep their kind and content on the way into a table and back, whether written
 * as SQL literals or bound as parameters. The tests recreate a table, fill it and read it back
 * over the same connection, comparing db::Value objects or their conversions. Where the two
 * drivers report a declared type differently, the expected value is chosen by onSqlServer().
 */
#include "odbc_fixture.h"

using db::Decimal;
using db::Value;

namespace {
// SQL Server's DATETIME keeps time in steps of 1/300 second, so its milliseconds end in 0, 3 or 7.
// 123 comes back unchanged, whereas 124 would come back as 123.
const QDateTime kLeapDay(QDate(2024, 2, 29), QTime(13, 14, 15, 123));
}

// SQLite's driver reports a column's type from its declared name, and knows
// fewer names than SQL Server: NUMERIC comes as a double, DECIMAL and MONEY as
// text. The decimal reading itself is checked in values_test.cpp.
TEST_F(OdbcDriverTest, EachDeclaredTypeComesBackInItsKind) {
    // Decimals are counted in ten-thousandths: 0.1 is 1000 units and -1234.56 is -12345600. The
    // BIGINT is 2^53 + 1, which a double cannot hold, so a detour through floating point would
    // show as ...992.
    const struct {
        const char* declared;
        const char* literal;
        Value onSqlServer;
        Value throughSqlite;
    } cases[] = {
        {"INTEGER", "42", Value(qint64(42)), Value(qint64(42))},
        {"SMALLINT", "-7", Value(qint64(-7)), Value(qint64(-7))},
        {"BIGINT", "9007199254740993", Value(qint64(9007199254740993)), Value(qint64(9007199254740993))},
        {"BIT", "1", Value(true), Value(true)},
        {"VARCHAR(20)", "'Peñaflor'", Value(QStringLiteral("Peñaflor")), Value(QStringLiteral("Peñaflor"))},
        {"NUMERIC(18,4)", "12345.6789", Value(Decimal::fromUnits(123456789)), Value(12345.6789)},
        {"DECIMAL(18,4)", "0.1", Value(Decimal::fromUnits(1000)), Value(QStringLiteral("0.1"))},
        {"MONEY", "-1234.56", Value(Decimal::fromUnits(-12345600)), Value(QStringLiteral("-1234.56"))},
        {"FLOAT", "1.5", Value(1.5), Value(1.5)},
        {"DATETIME", "'2024-02-29 13:14:15.123'", Value(kLeapDay), Value(kLeapDay)},
        {"DATE", "'2024-05-06'", Value(QDateTime(QDate(2024, 5, 6), QTime(0, 0))),
         Value(QDateTime(QDate(2024, 5, 6), QTime(0, 0)))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.declared);
        recreate(QStringLiteral("odbc_kind"), QStringLiteral("v %1").arg(QLatin1String(c.declared)));
        // The literal is read as UTF-8 because one of them has an ñ; the declared types are plain
        // ASCII.
        run(QStringLiteral("insert into odbc_kind (v) values (%1)").arg(QString::fromUtf8(c.literal)));
        // A NULL must come back as null under each declared type, without changing the kind
        // reported for the column.
        run(QStringLiteral("insert into odbc_kind (v) values (NULL)"));
        const db::ResultSet rs = run(QStringLiteral("select v from odbc_kind"));
        ASSERT_EQ(rs.rows.size(), 2u);
        const Value& expected = onSqlServer() ? c.onSqlServer : c.throughSqlite;
        EXPECT_EQ(rs.rows[0][0], expected)
            << "got " << describe(rs.rows[0][0]) << ", expected " << describe(expected);
        // The column's kind has to agree with the value's on the driver in use: a NUMERIC column
        // is Decimal on SQL Server and Float through SQLite.
        EXPECT_EQ(rs.columns[0].kind, expected.kind());
        EXPECT_TRUE(rs.rows[1][0].isNull()) << describe(rs.rows[1][0]);
    }
}

TEST_F(OdbcDriverTest, NamesWithAccentsAndOtherScriptsSurviveTheRoundTrip) {
    recreate(QStringLiteral("odbc_names"), QStringLiteral("id INTEGER, name NVARCHAR(40)"));
    // These go from accented Latin letters to Japanese, Greek and an emoji, which takes two UTF-16
    // units in a QString. The last is a null QString, which Qt compares as equal to an empty one.
    const QStringList names{QStringLiteral("Peñaflor"), QStringLiteral("Muñoz"), QStringLiteral("Ñandú"),
                            QStringLiteral("São Tomé"), QStringLiteral("Zoë"),   QStringLiteral("山田 太郎"),
                            QStringLiteral("Ελένη"),    QStringLiteral("😀 ok"),  QString()};
    // The index is stored as the id, so ordering by id brings the names back in list order. As
    // parameters they do not depend on the code page of a literal.
    for (int i = 0; i < names.size(); ++i)
        backend->executeWithParameters(
            QStringLiteral("insert into odbc_names (id, name) values (?, ?)"),
            {{QStringLiteral("@id"), db::ParamType::Int, 0, Value(i)},
             {QStringLiteral("@name"), db::ParamType::VarChar, 40, Value(names[i])}});
    // Names typed into the SQL text itself (Latin ones: a plain literal on the server is in its code page).
    run(QStringLiteral("insert into odbc_names (id, name) values (100, 'Peñaflor Muñoz')"));

    const db::ResultSet rs = run(QStringLiteral("select name from odbc_names order by id"));
    // Nine names and the one typed into the SQL make ten rows; id 100 sorts after 0 to 8, so that
    // one is rows.back().
    ASSERT_EQ(rs.rows.size(), std::size_t(names.size() + 1));
    for (int i = 0; i < names.size(); ++i) EXPECT_EQ(rs.rows[std::size_t(i)][0].toString(), names[i]);
    EXPECT_EQ(rs.rows.back()[0].toString(), QStringLiteral("Peñaflor Muñoz"));
    // An accented literal must also match in a where clause. Only the plain 'Muñoz' counts, since
    // the typed row holds a longer name.
    EXPECT_EQ(single(QStringLiteral("select count(*) from odbc_names where name = 'Muñoz'")).toInt(), 1);
}

TEST_F(OdbcDriverTest, LongTextIsReadWhole) {
    recreate(QStringLiteral("odbc_long"), QStringLiteral("note VARCHAR(8000)"));
    // Each piece is 16 characters, so 438 of them give 7008. With two ñ in each piece the text
    // takes 7884 bytes in UTF-8, still within the column's 8000.
    QString note;
    while (note.size() < 7000) note += QStringLiteral("Peñaflor Muñoz, ");
    backend->executeWithParameters(QStringLiteral("insert into odbc_long (note) values (?)"),
                                   {{QStringLiteral("@note"), db::ParamType::VarChar, 8000, Value(note)}});
    EXPECT_EQ(single(QStringLiteral("select note from odbc_long")).toString(), note);
}

TEST_F(OdbcDriverTest, ParametersOfEachTypeReachTheTable) {
    recreate(QStringLiteral("odbc_params"),
             QStringLiteral("v VARCHAR(10), n INTEGER, f FLOAT, m MONEY, d DATETIME, b BIT"));
    const QString insert =
        QStringLiteral("insert into odbc_params (v, n, f, m, d, b) values (?, ?, ?, ?, ?, ?)");
    // Lists the parameters in the order of the insert's question marks; a column added there needs
    // its entry at the same place here.
    auto parameters = [](Value v, Value n, Value f, Value m, Value d, Value b) {
        return std::vector<db::Parameter>{{QStringLiteral("@v"), db::ParamType::VarChar, 10, v},
                                          {QStringLiteral("@n"), db::ParamType::Int, 0, n},
                                          {QStringLiteral("@f"), db::ParamType::Double, 0, f},
                                          {QStringLiteral("@m"), db::ParamType::Money, 0, m},
                                          {QStringLiteral("@d"), db::ParamType::DateTime, 0, d},
                                          {QStringLiteral("@b"), db::ParamType::Bit, 0, b}};
    };
    // The apostrophe would end a quoted literal, but a bound value needs no escaping. 0.25 is
    // exact in binary, so it can be compared with == after the round trip.
    const db::ResultSet inserted = backend->executeWithParameters(
        insert, parameters(Value("O'Brien"), Value(-2147483647), Value(0.25),
                           Value(Decimal::fromUnits(123456789)), Value(kLeapDay), Value(true)));
    EXPECT_EQ(inserted.rowsAffected, 1);
    // Each null still goes with its declared parameter type, so the six types are bound once with
    // a value and once without.
    backend->executeWithParameters(insert, parameters(Value(), Value(), Value(), Value(), Value(), Value()));

    // Both servers sort NULL below any number, so descending order puts the filled row first and
    // the row of nulls second.
    const db::ResultSet rs = run(QStringLiteral("select v, n, f, m, d, b from odbc_params order by n desc"));
    ASSERT_EQ(rs.rows.size(), 2u);
    const auto& row = rs.rows[0];
    EXPECT_EQ(row[0].toString(), QStringLiteral("O'Brien"));
    EXPECT_EQ(row[1].toInt(), -2147483647);
    EXPECT_EQ(row[2].toDouble(), 0.25);
    // toDecimal() lets one check serve both drivers, as SQLite's hands MONEY back as text.
    EXPECT_EQ(row[3].toDecimal(), Decimal::fromUnits(123456789));
    EXPECT_EQ(row[4].toDateTime(), kLeapDay);
    EXPECT_TRUE(row[5].toBool());
    for (const Value& v : rs.rows[1]) EXPECT_TRUE(v.isNull()) << describe(v);
}
