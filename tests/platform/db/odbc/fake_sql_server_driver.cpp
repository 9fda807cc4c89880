// An ODBC driver that says it is SQL Server and runs nothing: each statement
// the program sends, and each end of a transaction, is written as one line to
// the file the connection string names as Log. It shows what the program
// sends to a SQL Server when no server is at hand. A statement that names a
// procedure ending in EndsTransaction fails as the server fails a procedure
// that met a lock, caught it, and committed its caller's transaction.
#include <sql.h>
#include <sqlext.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

struct Environment {};
struct Link {
    std::string logPath;
    void write(std::string_view line) const { std::ofstream(logPath, std::ios::app) << line << '\n'; }
};
struct Statement {
    Link* link;
    bool failed = false;
};

struct Record {
    const char* state;
    SQLINTEGER nativeCode;
    const char* message;
};
constexpr Record kEndedTransaction[] = {
    {"HY000", 1222, "[FreeTDS][SQL Server]Lock request time out period exceeded."},
    {"25000", 266,
     "[FreeTDS][SQL Server]Transaction count after EXECUTE indicates a mismatching number of BEGIN and "
     "COMMIT statements. Previous count = 1, current count = 0."},
};

std::string textOf(const SQLCHAR* text, SQLINTEGER length) {
    const char* chars = reinterpret_cast<const char*>(text);
    return length == SQL_NTS ? std::string(chars) : std::string(chars, std::size_t(length));
}

// "Driver=...;Log=/path;..." -> "/path"
std::string logAttribute(const std::string& connection) {
    const std::string key = "Log=";
    const std::size_t at = connection.find(key);
    if (at == std::string::npos) return {};
    const std::size_t end = connection.find(';', at);
    return connection.substr(at + key.size(),
                             end == std::string::npos ? std::string::npos : end - at - key.size());
}

void copyText(std::string_view text, SQLPOINTER into, SQLSMALLINT room, SQLSMALLINT* length) {
    if (length) *length = SQLSMALLINT(text.size());
    if (!into || room <= 0) return;
    const std::size_t copied = std::min(text.size(), std::size_t(room - 1));
    std::memcpy(into, text.data(), copied);
    static_cast<char*>(into)[copied] = '\0';
}

}  // namespace

extern "C" {

SQLRETURN SQL_API SQLAllocHandle(SQLSMALLINT type, SQLHANDLE parent, SQLHANDLE* made) {
    switch (type) {
        case SQL_HANDLE_ENV:
            *made = new Environment;
            return SQL_SUCCESS;
        case SQL_HANDLE_DBC:
            *made = new Link;
            return SQL_SUCCESS;
        case SQL_HANDLE_STMT:
            *made = new Statement{static_cast<Link*>(parent)};
            return SQL_SUCCESS;
    }
    return SQL_ERROR;
}

SQLRETURN SQL_API SQLFreeHandle(SQLSMALLINT type, SQLHANDLE handle) {
    switch (type) {
        case SQL_HANDLE_ENV:
            delete static_cast<Environment*>(handle);
            return SQL_SUCCESS;
        case SQL_HANDLE_DBC:
            delete static_cast<Link*>(handle);
            return SQL_SUCCESS;
        case SQL_HANDLE_STMT:
            delete static_cast<Statement*>(handle);
            return SQL_SUCCESS;
    }
    return SQL_ERROR;
}

SQLRETURN SQL_API SQLSetEnvAttr(SQLHENV, SQLINTEGER, SQLPOINTER, SQLINTEGER) {
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLDriverConnect(SQLHDBC dbc, SQLHWND, SQLCHAR* in, SQLSMALLINT inLength, SQLCHAR* out,
                                   SQLSMALLINT outRoom, SQLSMALLINT* outLength, SQLUSMALLINT) {
    const std::string connection = textOf(in, inLength);
    static_cast<Link*>(dbc)->logPath = logAttribute(connection);
    copyText(connection, out, outRoom, outLength);
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLDisconnect(SQLHDBC) {
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLSetConnectAttr(SQLHDBC dbc, SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER) {
    if (attribute == SQL_ATTR_AUTOCOMMIT)
        static_cast<Link*>(dbc)->write(SQLULEN(value) == SQL_AUTOCOMMIT_OFF ? "-- autocommit off"
                                                                            : "-- autocommit on");
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLGetInfo(SQLHDBC, SQLUSMALLINT what, SQLPOINTER value, SQLSMALLINT room,
                             SQLSMALLINT* length) {
    switch (what) {
        case SQL_DBMS_NAME:
            copyText("Microsoft SQL Server", value, room, length);
            return SQL_SUCCESS;
        case SQL_DRIVER_ODBC_VER:
            copyText("03.00", value, room, length);
            return SQL_SUCCESS;
    }
    copyText("", value, room, length);
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLEndTran(SQLSMALLINT, SQLHANDLE dbc, SQLSMALLINT completion) {
    static_cast<Link*>(dbc)->write(completion == SQL_COMMIT ? "-- commit" : "-- rollback");
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLSetStmtAttr(SQLHSTMT, SQLINTEGER, SQLPOINTER, SQLINTEGER) {
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLExecDirect(SQLHSTMT stmt, SQLCHAR* text, SQLINTEGER length) {
    auto* statement = static_cast<Statement*>(stmt);
    const std::string sql = textOf(text, length);
    statement->link->write(sql);
    statement->failed = sql.find("EndsTransaction") != std::string::npos;
    return statement->failed ? SQL_ERROR : SQL_SUCCESS;
}

SQLRETURN SQL_API SQLNumResultCols(SQLHSTMT, SQLSMALLINT* count) {
    *count = 0;
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLRowCount(SQLHSTMT, SQLLEN* count) {
    *count = -1;
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLMoreResults(SQLHSTMT) {
    return SQL_NO_DATA;
}

SQLRETURN SQL_API SQLFreeStmt(SQLHSTMT, SQLUSMALLINT) {
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLCancel(SQLHSTMT) {
    return SQL_SUCCESS;
}

// The driver manager counts the records before it reads them.
SQLRETURN SQL_API SQLGetDiagField(SQLSMALLINT type, SQLHANDLE handle, SQLSMALLINT number, SQLSMALLINT field,
                                  SQLPOINTER value, SQLSMALLINT, SQLSMALLINT*) {
    if (number != 0 || field != SQL_DIAG_NUMBER || !value) return SQL_NO_DATA;
    const bool failed = type == SQL_HANDLE_STMT && static_cast<Statement*>(handle)->failed;
    *static_cast<SQLINTEGER*>(value) = failed ? SQLINTEGER(std::size(kEndedTransaction)) : 0;
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLGetDiagRec(SQLSMALLINT type, SQLHANDLE handle, SQLSMALLINT number, SQLCHAR* state,
                                SQLINTEGER* nativeCode, SQLCHAR* message, SQLSMALLINT room,
                                SQLSMALLINT* length) {
    constexpr SQLSMALLINT kRecords = SQLSMALLINT(std::size(kEndedTransaction));
    if (type != SQL_HANDLE_STMT || !static_cast<Statement*>(handle)->failed || number < 1 ||
        number > kRecords)
        return SQL_NO_DATA;
    const Record& record = kEndedTransaction[number - 1];
    if (state) std::memcpy(state, record.state, 6);
    if (nativeCode) *nativeCode = record.nativeCode;
    copyText(record.message, message, room, length);
    return SQL_SUCCESS;
}

}  // extern "C"
