#include "schema.h"

#include "billed_stays.h"
#include "column_checks.h"
#include "in_house_stays.h"
#include "native.h"

#include "platform/db/error.h"
#include "platform/db/sqlite/sqlite_backend.h"

#include <QFile>

namespace localdb {

namespace {
QString schemaText(const QString& database) {
    QFile file(QStringLiteral(":/localdb/schema/%1.sql").arg(database));
    if (!file.open(QIODevice::ReadOnly))
        throw db::Error(QStringLiteral("The schema of %1 is not built in").arg(database));
    return QString::fromUtf8(file.readAll());
}

void addMissingColumns(sqlite3* db, const QString& database, const TableSpec& table,
                       const QStringList& existing) {
    for (const ColumnSpec& column : table.columns) {
        if (existing.contains(column.name, Qt::CaseInsensitive)) continue;
        execNative(db, QStringLiteral("ALTER TABLE %1.%2 ADD COLUMN %3")
                           .arg(sqliteName(database), sqliteName(table.name), column.sqliteAddDefinition()));
    }
}
}  // namespace

const std::vector<DatabaseSchema>& hospitalSchema() {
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
    for (const TableSpec& table : schema.spec.tables) {
        const QStringList existing = tableColumns(db, schema.database, table.name);
        if (existing.isEmpty())
            execNative(db, table.sqliteCreate(schema.database));
        else
            addMissingColumns(db, schema.database, table, existing);
    }
    for (const IndexSpec& index : schema.spec.indexes) execNative(db, index.sqliteCreate(schema.database));
    applyColumnChecks(db, schema.database, schema.spec.tables);
}

void applyHospitalSchema(sqlite3* db) {
    inSavepoint(db, QStringLiteral("localdb_schema"), [&] {
        for (const DatabaseSchema& schema : hospitalSchema()) applySchema(db, schema);
        applyBilledStays(db);
        applyInHouseStays(db);
    });
}

void ensureSchema(db::SqliteBackend& backend) {
    applyHospitalSchema(backend.handle());
    backend.invalidateCatalog();
}

}  // namespace localdb
