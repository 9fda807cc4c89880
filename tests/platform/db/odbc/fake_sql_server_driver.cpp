// An ODBC driver that says it is SQL Server and keeps a server's transaction
// state without running anything: each statement the program sends, and
// each change of autocommit and end of a transaction, is written as one
// line to the file the connection string names as Log; each statement the
// server would keep, once it is committed, to the file it names as Stored.
// It shows what the program sends to a SQL Server, and what stays, when no
// server is at hand.
//
// The server: a statement inside a transaction is kept when the transaction
// commits, one outside any commits on its own; BEGIN / COMMIT / ROLLBACK
// TRANSACTION as T-SQL move its @@TRANCOUNT, and a COMMIT or ROLLBACK that
// finds none is refused (3902, 3903). Statements that name a procedure
// ending in
//   EndsTransaction: it met a lock, caught it, and committed the transaction
//     it was called in (the lock's 1222, then 266 as it returns);
//   MeetsLock: a lock held past LOCK_TIMEOUT under XACT_ABORT, which rolls
//     the whole transaction back (1222);
//   CommitsQuietly: a batch that commits its caller's transaction itself,
//     without an error;
//   CommitsInTrigger, RollsBackInTrigger: a trigger it fires ends the
//     transaction (3609);
//   LeavesTransactionOpen: it begins a transaction of its own and returns
//     without ending it (266, the count one higher); LeavesTransactionOpenQuietly:
//     a batch that does the same, which the server does not tell;
//   DropsConnectionAtCommit, TimesOutAtCommit: the transaction's COMMIT is
//     done on the server, and its answer is lost on the way: the connection
//     drops (08S01, and every later statement finds it dead), or the driver's
//     time-out gives up waiting (HYT00), as FreeTDS reports either.
// A connection string with DataSourceMars=Yes stands for a data source
// (odbc.ini) that turns MARS on: the driver then says so when asked.
// The driver's own transactions are FreeTDS 1.3.17's (src/odbc/odbc.c
// change_autocommit and change_transaction): a flag of its own, changed only
// when the server accepts the transaction-manager request; autocommit off
// begins a transaction, autocommit on rolls one back, and SQLEndTran in
// manual mode commits or rolls back and begins the next; a request that
// finds no transaction is refused and leaves the flag as it was.
#include <sql.h>
#include <sqlext.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

struct Record {
    std::string state;
    SQLINTEGER nativeCode;
    std::string message;
};

const Record kLockTimeOut{"HY000", 1222, "[FreeTDS][SQL Server]Lock request time out period exceeded."};
Record countChanged(int before, int after) {
    return {
        "25000", 266,
        "[FreeTDS][SQL Server]Transaction count after EXECUTE indicates a mismatching number of BEGIN and "
        "COMMIT statements. Previous count = " +
            std::to_string(before) + ", current count = " + std::to_string(after) + "."};
}
const Record kEndedInTrigger{"25000", 3609,
                             "[FreeTDS][SQL Server]The transaction ended in the trigger. The batch has been "
                             "aborted."};
const Record kReadFailed{"08S01", 20004, "[FreeTDS][SQL Server]Read from the server failed"};
const Record kLinkDead{"08S01", 0, "[FreeTDS][SQL Server]Communication link failure"};
const Record kTimedOut{"HYT00", 0, "[FreeTDS][SQL Server]Timeout expired"};
const Record kNoCommit{"25000", 3902,
                       "[FreeTDS][SQL Server]The COMMIT TRANSACTION request has no corresponding BEGIN "
                       "TRANSACTION."};
const Record kNoRollback{"25000", 3903,
                         "[FreeTDS][SQL Server]The ROLLBACK TRANSACTION request has no corresponding BEGIN "
                         "TRANSACTION."};

struct Environment {};

// One connection: the driver's side and the server's session.
struct Link {
    std::string logPath;
    std::string storedPath;
    std::vector<Record> errors;  // of the last call on the connection itself
    bool autocommit = true;      // FreeTDS's flag
    int trancount = 0;           // the server's
    std::vector<std::string> pending;
    bool mars = false;
    bool dead = false;
    const Record* commitAnswer = nullptr;  // the loss a committed COMMIT's answer meets

    void write(std::string_view line) const { std::ofstream(logPath, std::ios::app) << line << '\n'; }
    void keep(const std::string& statement) const {
        if (!storedPath.empty()) std::ofstream(storedPath, std::ios::app) << statement << '\n';
    }
    void written(const std::string& statement) {
        if (trancount > 0)
            pending.push_back(statement);
        else
            keep(statement);
    }
    void begin() {
        if (trancount++ == 0) pending.clear();
    }
    void commit() {
        for (const std::string& statement : pending) keep(statement);
        pending.clear();
        trancount = 0;
    }
    void rollback() {
        pending.clear();
        trancount = 0;
    }
    // A transaction-manager request; false (its error kept) when the server refuses it.
    bool request(bool commits, bool continues) {
        if (trancount == 0) {
            errors = {commits ? kNoCommit : kNoRollback};
            return false;
        }
        commits ? commit() : rollback();
        if (continues) begin();
        return true;
    }
};

struct Statement {
    Link* link;
    std::vector<Record> errors;
};

bool has(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// What the server does with one statement; the errors it answers.
std::vector<Record> serve(Link& link, const std::string& sql) {
    if (link.dead) return {kLinkDead};
    if (sql.rfind("SET ", 0) == 0) return {};
    if (sql == "BEGIN TRANSACTION") {
        link.begin();
        return {};
    }
    if (sql == "IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION; BEGIN TRANSACTION") {
        link.rollback();
        link.begin();
        return {};
    }
    if (sql == "COMMIT TRANSACTION") {
        if (link.trancount == 0) return {kNoCommit};
        if (--link.trancount > 0) return {};
        link.commit();
        const Record* lost = std::exchange(link.commitAnswer, nullptr);
        if (!lost) return {};
        if (lost == &kReadFailed) link.dead = true;
        return {*lost};
    }
    if (sql == "ROLLBACK TRANSACTION") {
        if (link.trancount == 0) return {kNoRollback};
        link.rollback();
        return {};
    }
    if (sql == "IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION") {
        link.rollback();
        return {};
    }
    link.written(sql);
    const bool inTransaction = link.trancount > 0;
    if (has(sql, "EndsTransaction")) {
        link.commit();
        if (inTransaction) return {kLockTimeOut, countChanged(1, 0)};
        return {kLockTimeOut};
    }
    if (has(sql, "MeetsLock")) {
        link.rollback();
        return {kLockTimeOut};
    }
    if (has(sql, "CommitsQuietly")) link.commit();
    if (has(sql, "CommitsInTrigger") || has(sql, "RollsBackInTrigger")) {
        has(sql, "CommitsInTrigger") ? link.commit() : link.rollback();
        return {kEndedInTrigger};
    }
    if (has(sql, "LeavesTransactionOpen")) {
        const int before = link.trancount;
        link.begin();
        if (!has(sql, "Quietly")) return {countChanged(before, link.trancount)};
    }
    if (has(sql, "DropsConnectionAtCommit")) link.commitAnswer = &kReadFailed;
    if (has(sql, "TimesOutAtCommit")) link.commitAnswer = &kTimedOut;
    return {};
}

std::string textOf(const SQLCHAR* text, SQLINTEGER length) {
    const char* chars = reinterpret_cast<const char*>(text);
    return length == SQL_NTS ? std::string(chars) : std::string(chars, std::size_t(length));
}

// "Driver=...;Log=/path;..." -> "/path"
std::string attribute(const std::string& connection, const std::string& name) {
    const std::string key = name + "=";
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

const std::vector<Record>* errorsOf(SQLSMALLINT type, SQLHANDLE handle) {
    if (type == SQL_HANDLE_STMT) return &static_cast<Statement*>(handle)->errors;
    if (type == SQL_HANDLE_DBC) return &static_cast<Link*>(handle)->errors;
    return nullptr;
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
            *made = new Statement{static_cast<Link*>(parent), {}};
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
    static_cast<Link*>(dbc)->logPath = attribute(connection, "Log");
    static_cast<Link*>(dbc)->storedPath = attribute(connection, "Stored");
    static_cast<Link*>(dbc)->mars = attribute(connection, "DataSourceMars") == "Yes";
    copyText(connection, out, outRoom, outLength);
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLDisconnect(SQLHDBC) {
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLSetConnectAttr(SQLHDBC dbc, SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER) {
    Link& link = *static_cast<Link*>(dbc);
    link.errors.clear();
    if (attribute != SQL_ATTR_AUTOCOMMIT) return SQL_SUCCESS;
    const bool on = SQLULEN(value) != SQL_AUTOCOMMIT_OFF;
    link.write(on ? "-- autocommit on" : "-- autocommit off");
    if (on == link.autocommit) return SQL_SUCCESS;  // nothing sent
    if (on) {
        if (!link.request(false, false)) return SQL_ERROR;
    } else {
        link.begin();
    }
    link.autocommit = on;
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLGetConnectAttr(SQLHDBC dbc, SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER,
                                    SQLINTEGER*) {
    constexpr SQLINTEGER kMarsEnabled = 1224;  // SQL_COPT_SS_MARS_ENABLED
    if (attribute != kMarsEnabled || !value) return SQL_ERROR;
    *static_cast<SQLUINTEGER*>(value) = static_cast<Link*>(dbc)->mars ? 1 : 0;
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
    Link& link = *static_cast<Link*>(dbc);
    link.errors.clear();
    link.write(completion == SQL_COMMIT ? "-- commit" : "-- rollback");
    if (link.autocommit) return SQL_SUCCESS;
    return link.request(completion == SQL_COMMIT, true) ? SQL_SUCCESS : SQL_ERROR;
}

SQLRETURN SQL_API SQLSetStmtAttr(SQLHSTMT, SQLINTEGER, SQLPOINTER, SQLINTEGER) {
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLExecDirect(SQLHSTMT stmt, SQLCHAR* text, SQLINTEGER length) {
    auto* statement = static_cast<Statement*>(stmt);
    const std::string sql = textOf(text, length);
    statement->link->write(sql);
    statement->errors = serve(*statement->link, sql);
    return statement->errors.empty() ? SQL_SUCCESS : SQL_ERROR;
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
    const std::vector<Record>* errors = errorsOf(type, handle);
    *static_cast<SQLINTEGER*>(value) = errors ? SQLINTEGER(errors->size()) : 0;
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLGetDiagRec(SQLSMALLINT type, SQLHANDLE handle, SQLSMALLINT number, SQLCHAR* state,
                                SQLINTEGER* nativeCode, SQLCHAR* message, SQLSMALLINT room,
                                SQLSMALLINT* length) {
    const std::vector<Record>* errors = errorsOf(type, handle);
    if (!errors || number < 1 || std::size_t(number) > errors->size()) return SQL_NO_DATA;
    const Record& record = (*errors)[std::size_t(number - 1)];
    if (state) std::memcpy(state, record.state.c_str(), 6);
    if (nativeCode) *nativeCode = record.nativeCode;
    copyText(record.message, message, room, length);
    return SQL_SUCCESS;
}

}  // extern "C"
