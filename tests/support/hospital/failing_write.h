// A write inside an embedded procedure that fails, for as long as the object
// lives: the connection's fault seam counts only the statements it is sent,
// so a procedure's own statements are failed in SQLite, under the procedure.
#pragma once

#include "platform/db/connection.h"
#include "platform/db/sqlite/sqlite_backend.h"

#include <QString>

class FailingWrite {
public:
    // `what` as a trigger names it: "UPDATE ON STATION.tbNurseLogBook".
    FailingWrite(db::Connection& connection, const QString& what)
        : backend_(static_cast<db::SqliteBackend&>(connection.backend())) {
        backend_.executeNative(
            QStringLiteral(
                "CREATE TEMP TRIGGER failing_write BEFORE %1 BEGIN SELECT RAISE(ABORT, 'Disk full'); END")
                .arg(what));
    }
    ~FailingWrite() { backend_.executeNative(QStringLiteral("DROP TRIGGER temp.failing_write")); }
    FailingWrite(const FailingWrite&) = delete;
    FailingWrite& operator=(const FailingWrite&) = delete;

private:
    db::SqliteBackend& backend_;
};
