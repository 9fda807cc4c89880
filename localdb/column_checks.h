// What the hospital's server refuses to store, refused by the embedded
// hospital too: text longer than its varchar column, a number its column
// cannot hold, text that is no number in a number column. SQLite would keep
// them all, so a fault would only show once the program meets the server.
// And what it stores differently: a decimal or money value rounded to its
// column's places.
#pragma once

#include "schema_ddl.h"

#include <QString>
#include <vector>

struct sqlite3;

namespace localdb {

struct CheckTrigger {
    QString name;  // carries a digest of its text, so a changed check is made anew
    QString sql;   // CREATE TRIGGER in the table's database
};

// The table's checks as BEFORE INSERT and BEFORE UPDATE triggers (an update
// checks only the columns it changes), and for decimal and money columns the
// rounding to their places as AFTER INSERT and AFTER UPDATE triggers (an
// update rounds only what it changes); none for a table with nothing to check.
std::vector<CheckTrigger> columnCheckTriggers(const QString& database, const TableSpec& table);

// Creates the checks the database lacks and drops the ones of an older schema.
void applyColumnChecks(sqlite3* db, const QString& database, const std::vector<TableSpec>& tables);

}  // namespace localdb
