// The embedded hospital's schema: one SQL Server DDL file per database,
// built into the program, created or upgraded in place on every open.
#pragma once

#include "schema_ddl.h"

#include <QString>
#include <vector>

struct sqlite3;

namespace db {
class SqliteBackend;
}

namespace localdb {

struct DatabaseSchema {
    QString database;  // canonical name, as attached
    SchemaSpec spec;
};

// The ten databases with their tables, read once from the built-in files.
const std::vector<DatabaseSchema>& hospitalSchema();

// Creates the missing tables, columns and indexes of one database; rows
// already there are kept (columns are only ever added).
void applySchema(sqlite3* db, const DatabaseSchema& schema);
// All ten, in one transaction, on a connection that has them attached.
// Throws a FolderDamage, changing nothing, when the folder has lost a
// database or a table, or a view stands where a table lacks columns.
void applyHospitalSchema(sqlite3* db);

// The initializer of the embedded backend.
void ensureSchema(db::SqliteBackend& backend);

}  // namespace localdb
