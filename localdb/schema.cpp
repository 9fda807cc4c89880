/*
 * Brings the attached SQLite databases up to the built-in schema each time a folder is opened. The
 * DDL texts are parsed once into a shared list, which is then compared with the tables found:
 * absent tables are created, absent columns added, and indexes and column checks applied last. A
 * record in the main database tells a table that was lost from one that is new, so it has to be
 * consulted before anything is created. The whole upgrade runs inside one savepoint, and damage
 * found on the way is passed on in the backend's own error type.
 */
#include "schema.h"

#include "billed_stays.h"
#include "column_checks.h"
#include "folder_damage.h"
#include "in_house_stays.h"
#include "native.h"

#include "platform/db/error.h"
#include "platform/db/sqlite/sqlite_backend.h"

#include <QFile>
#include <QSet>

namespace localdb {

namespace {
QString schemaText(const QString& database) {
    QFile file(QStringLiteral(":/localdb/schema/%1.sql").arg(database));
    // Failing here matters because an empty text would parse without complaint as a schema with no
    // tables.
    if (!file.open(QIODevice::ReadOnly))
        throw db::Error(QStringLiteral("The schema of %1 is not built in").arg(database));
    return QString::fromUtf8(file.readAll());
}

// The tables this data folder has held, recorded in its main file: a table
// missing from it was lost, where a table the schema has and the record
// lacks is one a newer program adds, unless every folder has had it from the
// first. A folder from before the record has none: what a newer program adds
// is made once, and recorded from then on.
const QString kHeldTables = QStringLiteral("main.wardstation_tables");

// Reads the record as upper-case "DATABASE..TABLE" names, the form heldName builds. When the
// record does not exist yet, it is created and an empty set returned, so every schema table then
// counts as not yet recorded.
QSet<QString> tablesHeld(sqlite3* db) {
    QSet<QString> held;
    if (tableColumns(db, QStringLiteral("main"), QStringLiteral("wardstation_tables")).isEmpty()) {
        execNative(db, QStringLiteral("CREATE TABLE %1 (DatabaseName TEXT NOT NULL, TableName TEXT NOT NULL, "
                                      "PRIMARY KEY (DatabaseName, TableName))")
                           .arg(kHeldTables));
        return held;
    }
    for (const QString& name : nativeTexts(
             db, QStringLiteral("SELECT upper(DatabaseName || '..' || TableName) FROM %1").arg(kHeldTables)))
        held.insert(name);
    return held;
}

// Upper case on both sides makes the comparison independent of how a table name is spelled in the
// DDL or in the record.
QString heldName(const DatabaseSchema& schema, const TableSpec& table) {
    return (schema.database + QStringLiteral("..") + table.name).toUpper();
}

// The views of a database, by name in upper case.
QSet<QString> viewsOf(sqlite3* db, const QString& database) {
    // Each attached database has its own sqlite_master, so the query has to name the database.
    QSet<QString> views;
    for (const QString& name :
         nativeTexts(db, QStringLiteral("SELECT upper(name) FROM %1.sqlite_master WHERE type = 'view'")
                             .arg(sqliteName(database))))
        views.insert(name);
    return views;
}

// Compares without regard to case, as SQLite does with column names, but returns the schema's own
// spelling. addColumns relies on that, since its lookup is case-sensitive.
QStringList missingColumns(const TableSpec& table, const QStringList& existing) {
    QStringList missing;
    for (const ColumnSpec& column : table.columns)
        if (!existing.contains(column.name, Qt::CaseInsensitive)) missing << column.name;
    return missing;
}

void addColumns(sqlite3* db, const QString& database, const TableSpec& table, const QStringList& columns) {
    for (const ColumnSpec& column : table.columns) {
        if (!columns.contains(column.name)) continue;
        // SQLite adds one column per ALTER TABLE, hence a statement for each, in schema order.
        execNative(db, QStringLiteral("ALTER TABLE %1.%2 ADD COLUMN %3")
                           .arg(sqliteName(database), sqliteName(table.name), column.sqliteAddDefinition()));
    }
}
}  // namespace

const std::vector<DatabaseSchema>& hospitalSchema() {
    // A function-local static is built on the first call only. If a text cannot be read or parsed,
    // the exception leaves it uninitialized and the next call tries again.
    static const std::vector<DatabaseSchema> schema = [] {
        std::vector<DatabaseSchema> all;
        for (const char* name : {"STATION", "PATIENT_DATA", "BUILD_FILE", "INVENTORY", "BILLING",
                                 "LABORATORY", "RADIOLOGY", "SCHEDULE", "HEMODIALYSIS", "CAPD"}) {
            const QString database = QString::fromLatin1(name);
            all.push_back({database, parseSchema(schemaText(database))});
        }
        return all;
    }();
    return schema;
}

void applySchema(sqlite3* db, const DatabaseSchema& schema) {
    // A view that has every column a table needs is read as the table; it
    // carries no index or check of its own.
    const QSet<QString> views = viewsOf(db, schema.database);
    std::vector<TableSpec> tables;
    for (const TableSpec& table : schema.spec.tables) {
        // No columns at all is taken to mean that nothing of that name exists.
        const QStringList existing = tableColumns(db, schema.database, table.name);
        if (existing.isEmpty()) {
            execNative(db, table.sqliteCreate(schema.database));
        } else {
            const QStringList missing = missingColumns(table, existing);
            if (views.contains(table.name.toUpper())) {
                // SQLite cannot add a column to a view, so one that falls short stops the upgrade.
                if (!missing.isEmpty())
                    throw ViewInPlace(schema.database + QStringLiteral("..") + table.name, missing);
                // Skipping the push_back below also keeps the view out of the column checks.
                continue;
            }
            addColumns(db, schema.database, table, missing);
        }
        tables.push_back(table);
    }
    // Indexes wait until the tables are done, because one may cover a column that was only just
    // added.
    for (const IndexSpec& index : schema.spec.indexes)
        if (!views.contains(index.table.toUpper())) execNative(db, index.sqliteCreate(schema.database));
    applyColumnChecks(db, schema.database, tables);
}

void applyHospitalSchema(sqlite3* db) {
    inSavepoint(db, QStringLiteral("localdb_schema"), [&] {
        const QSet<QString> held = tablesHeld(db);
        // Must come before applySchema, which would otherwise create a lost table again, empty,
        // and hide the loss.
        refuseLostTables(db, held);
        // Collected before the upgrade but written to the record after it, so a name is recorded
        // only once its table is in place.
        QStringList added;
        for (const DatabaseSchema& schema : hospitalSchema())
            for (const TableSpec& table : schema.spec.tables)
                if (!held.contains(heldName(schema, table)))
                    added << schema.database + QStringLiteral("..") + table.name;
        for (const DatabaseSchema& schema : hospitalSchema()) applySchema(db, schema);
        applyBilledStays(db);
        applyInHouseStays(db);
        NativeInsert remember(db, kHeldTables, {QStringLiteral("DatabaseName"), QStringLiteral("TableName")},
                              NativeInsert::OnConflict::Ignore);
        // "STATION..tbNurseUsers" splits into "STATION" and "tbNurseUsers". A pair already in the
        // record is ignored.
        for (const QString& name : added)
            remember.run({db::Value(name.section(QStringLiteral(".."), 0, 0)),
                          db::Value(name.section(QStringLiteral(".."), 1))});
    });
}

void ensureSchema(db::SqliteBackend& backend) {
    try {
        applyHospitalSchema(backend.handle());
    } catch (const FolderDamage& damage) {
        // Only here is the folder known, so the damage is turned into its final message at this
        // point. Other errors pass through unchanged, and either way the catalog call below is
        // skipped.
        throw db::DamagedFolder(damage.heading(), damage.told(backend.folder()));
    }
    backend.invalidateCatalog();
}

}  // namespace localdb
