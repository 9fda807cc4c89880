/*
 * Translates SQLite result codes and message texts into errors worded as SQL Server words them.
 * serverStyleError picks a number or state from the code and takes its text from
 * serverStyleMessage, which tests codes first and message prefixes after them. A message that
 * matches neither passes through unchanged.
 */
#include "error_text.h"

#include "../lock_wait.h"

#include <sqlite3.h>

namespace db {

namespace {
// "STATION.tbNoSuch" -> "STATION..tbNoSuch", as the server names a table with its database.
QString serverObjectName(const QString& name) {
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot < 0) return name;
    return name.left(dot) + QLatin1String("..") + name.mid(dot + 1);
}

// Cuts by the prefix's length without comparing, so the caller must already have matched the
// prefix with startsWith.
QString after(const QString& message, const QString& prefix) {
    return message.mid(prefix.size()).trimmed();
}
}  // namespace

Error serverStyleError(int sqliteCode, const QString& message) {
    // The low byte of an extended result code is its primary code: SQLITE_BUSY_SNAPSHOT, 517,
    // becomes 5, SQLITE_BUSY.
    const int primary = sqliteCode & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        return Error(serverStyleMessage(sqliteCode, message), QString(), kLockTimeOutNumber);
    // HYT00 is the ODBC state for an expired timeout.
    if (primary == SQLITE_INTERRUPT)
        return Error(serverStyleMessage(sqliteCode, message), QStringLiteral("HYT00"));
    return Error(serverStyleMessage(sqliteCode, message));
}

QString serverStyleMessage(int sqliteCode, const QString& message) {
    const int primary = sqliteCode & 0xff;
    if (primary == SQLITE_INTERRUPT) return QStringLiteral("Query timeout expired");
    // SQLite's own words ("unable to open database file", "attempt to write a
    // readonly database", "disk I/O error") tell a nurse nothing.
    if (isFolderTrouble(sqliteCode)) return dataFolderTrouble();
    // The message plays no part here, so runProcedureBody can pass an empty one and compare the
    // text with a caught error's description to recognise a lock. Different wording for the two
    // would stop its second attempt.
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return LockMetNow();
    static const QString noTable = QStringLiteral("no such table:");
    static const QString noColumn = QStringLiteral("no such column:");
    static const QString notNull = QStringLiteral("NOT NULL constraint failed:");
    static const QString unique = QStringLiteral("UNIQUE constraint failed:");
    if (message.startsWith(noTable))
        return QStringLiteral("Invalid object name '%1'.").arg(serverObjectName(after(message, noTable)));
    if (message.startsWith(noColumn)) {
        QString column = after(message, noColumn);
        // Keeps what follows the last dot: p.Name gives Name. With no dot lastIndexOf returns -1,
        // so mid(0) keeps the whole name.
        column = column.mid(column.lastIndexOf(QLatin1Char('.')) + 1);
        return QStringLiteral("Invalid column name '%1'.").arg(column);
    }
    if (message.startsWith(notNull)) {
        const QString target = after(message, notNull);
        // The last dot parts column from table, so tbWard.Name gives column Name and table tbWard.
        const int dot = target.lastIndexOf(QLatin1Char('.'));
        return QStringLiteral(
                   "Cannot insert the value NULL into column '%1', table '%2'; column does not allow "
                   "nulls. INSERT fails.")
            .arg(target.mid(dot + 1), target.left(dot));
    }
    if (message.startsWith(unique))
        return QStringLiteral("Violation of PRIMARY KEY constraint. Cannot insert duplicate key (%1).")
            .arg(after(message, unique));
    if (message.startsWith(QLatin1String("near \""))) {
        // The prefix near " is six characters long, so the token starts at index 6. For near
        // "FORM": syntax error the closing quote is at 10, and four characters, FORM, are taken.
        const int end = message.indexOf(QLatin1Char('"'), 6);
        return QStringLiteral("Incorrect syntax near '%1'.").arg(message.mid(6, end - 6));
    }
    return message;
}

bool isFolderTrouble(int sqliteCode) {
    const int primary = sqliteCode & 0xff;
    return primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY || primary == SQLITE_FULL ||
           primary == SQLITE_IOERR || primary == SQLITE_PERM;
}

QString dataFolderTrouble() {
    return QStringLiteral(
        "The hospital's data folder cannot be written: it is read-only, full, or gone. Nothing of this "
        "save was kept. Ask the system administrator to free the folder or bring it back, then save again.");
}

}  // namespace db
