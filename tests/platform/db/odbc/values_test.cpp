/*
 * Checks the conversions between ODBC's types and the program's own: a SQL type code to a Kind, a
 * decimal's text to whole ten-thousandths, and a timestamp struct to a QDateTime and back. The
 * functions are called directly, with no connection opened. The cases sit mostly at the limits,
 * where a detour through a double or a rounding would change the value.
 */
#include "platform/db/odbc/values.h"

#include "platform/db/error.h"

#include "../../../support/qt_printers.h"

#include <gtest/gtest.h>

using db::Kind;
using namespace db::odbc;

TEST(OdbcValues, EachSqlTypeTakesTheKindTheEmbeddedBackendGives) {
    const struct {
        SQLSMALLINT type;
        Kind kind;
    } cases[] = {
        {SQL_CHAR, Kind::Text},
        {SQL_VARCHAR, Kind::Text},
        {SQL_WVARCHAR, Kind::Text},
        {SQL_WLONGVARCHAR, Kind::Text},
        {SQL_LONGVARCHAR, Kind::Text},
        {SQL_GUID, Kind::Text},
        {SQL_INTEGER, Kind::Int},
        {SQL_SMALLINT, Kind::Int},
        {SQL_TINYINT, Kind::Int},
        {SQL_BIGINT, Kind::Int},
        {SQL_BIT, Kind::Bit},
        {SQL_DECIMAL, Kind::Decimal},
        {SQL_NUMERIC, Kind::Decimal},
        {SQL_FLOAT, Kind::Float},
        {SQL_REAL, Kind::Float},
        {SQL_DOUBLE, Kind::Float},
        {SQL_TYPE_TIMESTAMP, Kind::DateTime},
        {SQL_TYPE_DATE, Kind::DateTime},
        {SQL_TIMESTAMP, Kind::DateTime},
        {SQL_VARBINARY, Kind::Text},
    };
    for (const auto& c : cases) EXPECT_EQ(kindOfSqlType(c.type), c.kind) << "SQL type " << c.type;
}

TEST(OdbcValues, DecimalTextIsReadExactly) {
    const struct {
        const char* text;
        // Ten-thousandths, so 100 is 1000000 units. 12345.67891 is 123456789.1 units and becomes
        // 123456789.
        std::int64_t units;
    } cases[] = {
        {"99999999999999.9999", 999999999999999999LL},  // past a double's 15 exact digits
        {"-99999999999999.9999", -999999999999999999LL},
        {"0.1000", 1000},
        {".5", 5000},
        {"-.0001", -1},
        {"12345.67891", 123456789},  // a fifth place rounds
        {"100", 1000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decimalFromDriverText(QString::fromLatin1(c.text)).units(), c.units) << c.text;
}

TEST(OdbcValues, DecimalBeyondTheProgramsRangeIsAnErrorNotAGuess) {
    // A signed 64-bit count of ten-thousandths ends near 922337203685477, and both numbers lie far
    // beyond that.
    EXPECT_THROW(decimalFromDriverText(QStringLiteral("99999999999999999999999999999999.5")), db::Error);
    EXPECT_THROW(decimalFromDriverText(QStringLiteral("1E+20")), db::Error);
}

TEST(OdbcValues, TimestampKeepsTheMilliseconds) {
    const QDateTime when(QDate(2024, 2, 29), QTime(23, 59, 58, 997));
    const SQL_TIMESTAMP_STRUCT ts = timestampFromDateTime(when);
    // The struct's fraction counts nanoseconds: 997 ms is 997 * 1000000.
    EXPECT_EQ(ts.fraction, 997000000u);
    EXPECT_EQ(dateTimeFromTimestamp(ts), when);
    // datetime2 carries more places than the program keeps: they are dropped, not rounded up a second.
    const SQL_TIMESTAMP_STRUCT fine{2024, 12, 31, 23, 59, 59, 999999900};
    // 999999900 ns is 999.9999 ms. Rounding would make that 1000 ms and carry the time into 2025.
    EXPECT_EQ(dateTimeFromTimestamp(fine), QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 999)));
}
