// SQLite's error texts told in SQL Server's words, so that what a nurse
// reads (and reports) is what the hospital's server would have said.
#pragma once

#include "../error.h"
#include "../time_out.h"

#include <QString>

namespace db {

QString serverStyleMessage(int sqliteCode, const QString& sqliteMessage);
// The error the server would raise: its words, and for a lock or query that
// ran out of time the number or state it gives them.
Error serverStyleError(int sqliteCode, const QString& sqliteMessage);

// The folder cannot take a write: read-only, full, gone, or failing.
bool isFolderTrouble(int sqliteCode);
// What a nurse reads then.
QString dataFolderTrouble();

}  // namespace db
