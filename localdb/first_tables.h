// The tables every data folder has had since the first program: one of them
// missing from a folder that is not new was lost, whatever the folder's
// record of its tables says (a copy or a partial restore may lose the record
// with it). A table not named here came with a later program, and a folder
// without it is only older.
#pragma once

#include <QString>
#include <QStringList>

namespace localdb {

// "STATION..tbNurseUsers", ...
const QStringList& firstTables();
bool isFirstTable(const QString& database, const QString& table);

}  // namespace localdb
