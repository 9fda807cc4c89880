/*
 * Opens a SQLite connection, attaches one database per hospital name and offers small queries over
 * it for tests. The constructor decides between memory and files, and the attached names then
 * serve as the qualifiers in SQL such as STATION.tbNurseNotes. The reading methods all go through
 * one row loop, which hands the current statement to a callback, and one conversion from a SQLite
 * column to a QVariant.
 */
#include "raw_hospital_helpers.h"

#include "localdb/native.h"

#include "platform/db/functions/tsql_functions.h"

#include <sqlite3.h>
#include <QDir>
#include <QStringList>

namespace {
// Ten is also SQLite's default limit for attached databases, so an eleventh name needs a library
// built with a higher one. The order here sets the order of the dump.
const char* const kDatabases[] = {"STATION",    "PATIENT_DATA", "BUILD_FILE", "INVENTORY",    "BILLING",
                                  "LABORATORY", "RADIOLOGY",    "SCHEDULE",   "HEMODIALYSIS", "CAPD"};

// Goes by the type of the stored value, not the declared type of the column, since SQLite lets the
// two differ from row to row.
QVariant columnValue(sqlite3_stmt* stmt, int i) {
    switch (sqlite3_column_type(stmt, i)) {
        case SQLITE_INTEGER:
            return qlonglong(sqlite3_column_int64(stmt, i));
        case SQLITE_FLOAT:
            return sqlite3_column_double(stmt, i);
        case SQLITE_NULL:
            return {};
        default:
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)));
    }
}

template <class Each>
void forEachRow(sqlite3* db, const QString& sql, Each each) {
    sqlite3_stmt* stmt = nullptr;
    // Only the first statement of the text is compiled; anything after its semicolon is ignored.
    // When this fails, stmt stays null and there is nothing to finalize.
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    while (sqlite3_step(stmt) == SQLITE_ROW) each(stmt);
    sqlite3_finalize(stmt);
}
}  // namespace

RawHospital::RawHospital(const QString& folder) {
    const bool inMemory = folder == QLatin1String(":memory:");
    sqlite3_open(inMemory ? ":memory:" : QDir(folder).filePath("main.db").toUtf8().constData(), &db_);
    db::registerTsqlFunctions(db_);
    for (const char* name : kDatabases) {
        // Each ATTACH of ":memory:" creates a separate database, so the ten don't share tables
        // even though the file name is the same.
        const QString file =
            inMemory ? QStringLiteral(":memory:") : QDir(folder).filePath(QLatin1String(name) + ".db");
        localdb::execNative(db_, QStringLiteral("ATTACH '%1' AS %2").arg(file, QLatin1String(name)));
    }
}

RawHospital::~RawHospital() {
    sqlite3_close(db_);
}

QVariant RawHospital::scalar(const QString& sql) const {
    QVariant value;
    bool first = true;
    // The callback runs for every row, and the flag keeps the first value from being overwritten
    // by later ones.
    forEachRow(db_, sql, [&](sqlite3_stmt* stmt) {
        if (first) value = columnValue(stmt, 0);
        first = false;
    });
    return value;
}

qint64 RawHospital::count(const QString& qualifiedTable, const QString& where) const {
    // The condition is pasted in as SQL, so callers write their own quotes around text values.
    return scalar(QStringLiteral("SELECT count(*) FROM %1%2")
                      .arg(qualifiedTable, where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where))
        .toLongLong();
}

QString RawHospital::dump() const {
    QStringList lines;
    // The main database is not among these names and so is left out. Rows come in the order SQLite
    // returns them, without a sort, so equal contents stored in another order can give different
    // dumps. A null and an empty string both appear as an empty cell.
    for (const char* name : kDatabases) {
        QStringList tables;
        forEachRow(
            db_,
            QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type='table' ORDER BY name").arg(name),
            [&](sqlite3_stmt* stmt) { tables << columnValue(stmt, 0).toString(); });
        for (const QString& table : tables) {
            forEachRow(db_, QStringLiteral("SELECT * FROM %1.\"%2\"").arg(QLatin1String(name), table),
                       [&](sqlite3_stmt* stmt) {
                           QStringList cells{table};
                           for (int i = 0; i < sqlite3_column_count(stmt); ++i)
                               cells << columnValue(stmt, i).toString();
                           lines << cells.join(QLatin1Char('|'));
                       });
        }
    }
    return lines.join(QLatin1Char('\n'));
}
