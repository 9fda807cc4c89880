// The driver's diagnostic records turned into db::Error: the server's own
// words, its SQLSTATE and native code, and a plain sentence for the failures
// a nurse must tell apart (no login, lost connection, time-out).
#pragma once

#include "../error.h"

#include <sql.h>

#include <QString>
#include <vector>

namespace db::odbc {

struct Diagnostic {
    QString state;
    int nativeCode = 0;
    QString message;
};

enum class Stage { Connect, Statement };

// A number the server gave, not the driver's own (FreeTDS numbers its own
// failures from 20000; its lost connections and time-outs have none).
bool isServerMessage(int nativeCode);
// The SQLSTATEs of a connection gone (FreeTDS's 08S01 of a read or write
// that failed, or of a statement on a connection already dead).
bool isLostConnection(const QString& state);
// "[unixODBC][FreeTDS][SQL Server]Invalid object name 'x'." -> "Invalid object name 'x'."
QString withoutDriverPrefixes(const QString& message);
std::vector<Diagnostic> diagnosticsOf(SQLSMALLINT handleType, SQLHANDLE handle);
Error errorFrom(const std::vector<Diagnostic>& records, Stage stage);
Error queryTimeoutError();

[[noreturn]] void throwDiagnostics(SQLSMALLINT handleType, SQLHANDLE handle, Stage stage = Stage::Statement);
// Throws unless rc is SQL_SUCCESS or SQL_SUCCESS_WITH_INFO.
inline void check(SQLRETURN rc, SQLSMALLINT handleType, SQLHANDLE handle, Stage stage = Stage::Statement) {
    if (!SQL_SUCCEEDED(rc)) throwDiagnostics(handleType, handle, stage);
}

}  // namespace db::odbc
