#include "statement.h"

#include "diagnostics.h"
#include "values.h"

#include <sqlext.h>

namespace db::odbc {

namespace {
Column describeColumn(SQLHSTMT stmt, SQLUSMALLINT column) {
    SQLCHAR name[256] = {};
    SQLSMALLINT nameLength = 0, sqlType = 0, scale = 0, nullable = 0;
    SQLULEN size = 0;
    check(SQLDescribeCol(stmt, column, name, sizeof name, &nameLength, &sqlType, &size, &scale, &nullable),
          SQL_HANDLE_STMT, stmt);
    return {QString::fromUtf8(reinterpret_cast<const char*>(name)), kindOfSqlType(sqlType)};
}
}  // namespace

Statement::Statement(SQLHDBC connection, int timeoutSeconds) : handle_(connection) {
    if (!handle_) throwDiagnostics(SQL_HANDLE_DBC, connection);
    // Drivers that do not support it say so with a warning; the watchdog covers them.
    SQLSetStmtAttr(handle_.get(), SQL_ATTR_QUERY_TIMEOUT, SQLPOINTER(SQLULEN(std::max(timeoutSeconds, 0))),
                   0);
}

void Statement::execute(const QByteArray& sql) {
    const SQLRETURN rc =
        SQLExecDirect(handle_.get(), reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.constData())),
                      SQLINTEGER(sql.size()));
    noData_ = rc == SQL_NO_DATA;
    if (!noData_) check(rc, SQL_HANDLE_STMT, handle_.get());
}

int Statement::columnCount() {
    if (noData_) return 0;
    SQLSMALLINT count = 0;
    check(SQLNumResultCols(handle_.get(), &count), SQL_HANDLE_STMT, handle_.get());
    return count;
}

qint64 Statement::rowCount() {
    if (noData_) return 0;
    SQLLEN count = -1;
    if (!SQL_SUCCEEDED(SQLRowCount(handle_.get(), &count))) return -1;
    return count;
}

void Statement::readInto(ResultSet& result) {
    result.columns = describeColumns();
    while (fetchRows(result.rows, result.columns, std::size_t(-1))) {
    }
}

Columns Statement::describeColumns() {
    Columns columns;
    const int count = columnCount();
    for (int c = 1; c <= count; ++c) columns.push_back(describeColumn(handle_.get(), SQLUSMALLINT(c)));
    return columns;
}

bool Statement::fetchRows(Rows& into, const Columns& columns, std::size_t rows) {
    SQLHSTMT stmt = handle_.get();
    for (std::size_t read = 0; read < rows; ++read) {
        const SQLRETURN rc = SQLFetch(stmt);
        if (rc == SQL_NO_DATA) return false;
        check(rc, SQL_HANDLE_STMT, stmt);
        into.appendRow(columns.size(), [&](std::size_t c) {
            return readField(stmt, SQLUSMALLINT(c + 1), columns[c].kind);
        });
    }
    return true;
}

bool Statement::nextResult() {
    const SQLRETURN rc = SQLMoreResults(handle_.get());
    if (rc == SQL_NO_DATA) return false;
    check(rc, SQL_HANDLE_STMT, handle_.get());
    noData_ = false;
    return true;
}

}  // namespace db::odbc
