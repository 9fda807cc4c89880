#include "values.h"

#include "diagnostics.h"

#include <sqlucode.h>

#include <array>

namespace db::odbc {

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "unixODBC's wide characters are UTF-16");

namespace {
constexpr std::size_t kTextChunk = 4096;  // UTF-16 units per SQLGetData call on long texts

// The field's fixed-size value; false when it is NULL.
template <typename T>
bool readFixed(SQLHSTMT stmt, SQLUSMALLINT column, SQLSMALLINT cType, T& out) {
    SQLLEN indicator = 0;
    check(SQLGetData(stmt, column, cType, &out, sizeof out, &indicator), SQL_HANDLE_STMT, stmt);
    return indicator != SQL_NULL_DATA;
}

// Texts of any length arrive in pieces; UTF-16 so that accents and CJK come
// through whatever the client's code page.
Value readText(SQLHSTMT stmt, SQLUSMALLINT column) {
    std::array<SQLWCHAR, kTextChunk> buffer;
    QString text;
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN rc = SQLGetData(stmt, column, SQL_C_WCHAR, buffer.data(), sizeof buffer, &indicator);
        if (rc == SQL_NO_DATA) break;
        check(rc, SQL_HANDLE_STMT, stmt);
        if (indicator == SQL_NULL_DATA) return Value();
        const auto capacity = qsizetype(buffer.size() - 1);  // one unit holds the terminator
        const bool truncated =
            rc == SQL_SUCCESS_WITH_INFO &&
            (indicator == SQL_NO_TOTAL || indicator / qsizetype(sizeof(SQLWCHAR)) > capacity);
        const qsizetype units = truncated ? capacity : qsizetype(indicator / sizeof(SQLWCHAR));
        text.append(reinterpret_cast<const QChar*>(buffer.data()), units);
        if (!truncated) break;
    }
    return Value(text);
}

// Exact: the driver's own text of the number, never a double.
Value readDecimal(SQLHSTMT stmt, SQLUSMALLINT column) {
    std::array<char, 80> buffer{};
    SQLLEN indicator = 0;
    check(SQLGetData(stmt, column, SQL_C_CHAR, buffer.data(), buffer.size(), &indicator), SQL_HANDLE_STMT,
          stmt);
    if (indicator == SQL_NULL_DATA) return Value();
    return Value(decimalFromDriverText(QString::fromLatin1(buffer.data())));
}
}  // namespace

Kind kindOfSqlType(SQLSMALLINT sqlType) {
    switch (sqlType) {
        case SQL_INTEGER:
        case SQL_SMALLINT:
        case SQL_TINYINT:
        case SQL_BIGINT:
            return Kind::Int;
        case SQL_BIT:
            return Kind::Bit;
        case SQL_DECIMAL:
        case SQL_NUMERIC:
            return Kind::Decimal;
        case SQL_FLOAT:
        case SQL_REAL:
        case SQL_DOUBLE:
            return Kind::Float;
        case SQL_TYPE_TIMESTAMP:
        case SQL_TYPE_DATE:
        case SQL_DATETIME:
        case SQL_TIMESTAMP:
            return Kind::DateTime;
        default:
            return Kind::Text;  // char, varchar, nvarchar, text, uniqueidentifier, time, binary as hex
    }
}

Value readField(SQLHSTMT stmt, SQLUSMALLINT column, Kind kind) {
    switch (kind) {
        case Kind::Int: {
            SQLBIGINT n = 0;
            return readFixed(stmt, column, SQL_C_SBIGINT, n) ? Value(qint64(n)) : Value();
        }
        case Kind::Bit: {
            unsigned char bit = 0;
            return readFixed(stmt, column, SQL_C_BIT, bit) ? Value(bit != 0) : Value();
        }
        case Kind::Float: {
            double d = 0;
            return readFixed(stmt, column, SQL_C_DOUBLE, d) ? Value(d) : Value();
        }
        case Kind::DateTime: {
            SQL_TIMESTAMP_STRUCT ts{};
            return readFixed(stmt, column, SQL_C_TYPE_TIMESTAMP, ts) ? Value(dateTimeFromTimestamp(ts))
                                                                     : Value();
        }
        case Kind::Decimal:
            return readDecimal(stmt, column);
        case Kind::Null:
        case Kind::Text:
            break;
    }
    return readText(stmt, column);
}

Decimal decimalFromDriverText(const QString& text) {
    if (auto amount = Decimal::parse(text)) return *amount;
    throw Error(
        QStringLiteral("The number %1 does not fit the program's decimal (19 digits, 4 places).").arg(text),
        QStringLiteral("22003"));
}

QDateTime dateTimeFromTimestamp(const SQL_TIMESTAMP_STRUCT& ts) {
    return QDateTime(QDate(ts.year, ts.month, ts.day),
                     QTime(ts.hour, ts.minute, ts.second, int(ts.fraction / 1000000)));
}

SQL_TIMESTAMP_STRUCT timestampFromDateTime(const QDateTime& when) {
    const QDate d = when.date();
    const QTime t = when.time();
    return SQL_TIMESTAMP_STRUCT{SQLSMALLINT(d.year()),           SQLUSMALLINT(d.month()),
                                SQLUSMALLINT(d.day()),           SQLUSMALLINT(t.hour()),
                                SQLUSMALLINT(t.minute()),        SQLUSMALLINT(t.second()),
                                SQLUINTEGER(t.msec()) * 1000000u};
}

}  // namespace db::odbc
