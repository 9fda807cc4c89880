// SQLite's error texts told in SQL Server's words, so that what a nurse
// reads (and reports) is what the hospital's server would have said.
#pragma once

#include <QString>

namespace db {

QString serverStyleMessage(int sqliteCode, const QString& sqliteMessage);

// The folder cannot take a write: read-only, full, gone, or failing.
bool isFolderTrouble(int sqliteCode);
// What a nurse reads then.
QString dataFolderTrouble();

}  // namespace db
