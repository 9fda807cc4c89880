/*
 * Checks an opened data folder against the schema and words what is wrong with it for the person
 * signing in. refuseLostTables gathers the empty databases and missing tables and throws them as
 * LostTables; ViewInPlace stands for a view found where a table belongs. Both give a heading and a
 * full text naming the folder, and pass a short text to FolderDamage.
 */
#include "folder_damage.h"

#include "first_tables.h"
#include "native.h"
#include "schema.h"

#include <QDir>

namespace localdb {

namespace {
const QString kWhatToDo = QStringLiteral(
    "Choose another data folder below, or ask the system administrator to restore this one from its backup, "
    "then sign in again.");

// "the table X", "the tables X, Y, Z and 3 more": enough to find them, short enough to read.
QString named(const QString& one, const QString& many, const QStringList& names) {
    // Eight names give the first five "and 3 more". The list must not be empty, or the phrase
    // would name nothing.
    constexpr qsizetype kNamed = 5;
    QString what = names.size() == 1
                       ? one + QLatin1Char(' ') + names.first()
                       : many + QLatin1Char(' ') + names.mid(0, kNamed).join(QStringLiteral(", "));
    if (names.size() > kNamed) what += QStringLiteral(" and %1 more").arg(names.size() - kNamed);
    return what;
}

QString databaseFiles(const QStringList& databases) {
    QStringList files;
    for (const QString& database : databases) files << database + QStringLiteral(".db");
    return files.join(QStringLiteral(", "));
}

// Counts the schema entries, not the rows: a database with empty tables still holds something. A
// result without a row also reads as 0.
bool holdsNothing(sqlite3* db, const QString& database) {
    return nativeTexts(db, QStringLiteral("SELECT count(*) FROM %1.sqlite_master").arg(sqliteName(database)))
               .value(0)
               .toInt() == 0;
}
}  // namespace

// The base is initialized before the members, so its text is made while both lists are still full;
// only then are they moved.
LostTables::LostTables(QStringList databases, QStringList tables)
    : FolderDamage(QStringLiteral("The data folder has lost %1.")
                       .arg((databases + tables).join(QStringLiteral(", ")))),
      databases_(std::move(databases)),
      tables_(std::move(tables)) {}

QString LostTables::heading() const {
    return QStringLiteral("The hospital's data folder is incomplete.");
}

// With only BILLING lost, the text says "the database BILLING (the file BILLING.db)" and later
// "it"; two losses of either kind make it "them".
QString LostTables::told(const QString& folder) const {
    QStringList what;
    if (!databases_.isEmpty())
        what << QStringLiteral("%1 (%2 %3)")
                    .arg(named(QStringLiteral("the database"), QStringLiteral("the databases"), databases_),
                         databases_.size() == 1 ? QStringLiteral("the file") : QStringLiteral("the files"),
                         databaseFiles(databases_));
    if (!tables_.isEmpty()) what << named(QStringLiteral("the table"), QStringLiteral("the tables"), tables_);
    const QString lost = QStringLiteral(
        "The hospital's data folder %1 has lost %2, which held the hospital's records: "
        "the program does not make %3 again, empty. ");
    return lost.arg(QDir::toNativeSeparators(folder), what.join(QStringLiteral(" and ")),
                    databases_.size() + tables_.size() == 1 ? QStringLiteral("it") : QStringLiteral("them")) +
           kWhatToDo;
}

ViewInPlace::ViewInPlace(QString table, QStringList columns)
    : FolderDamage(QStringLiteral("%1 is a view without %2.").arg(table, columns.join(QStringLiteral(", ")))),
      table_(std::move(table)),
      columns_(std::move(columns)) {}

QString ViewInPlace::heading() const {
    return QStringLiteral("The hospital's data folder is damaged.");
}

QString ViewInPlace::told(const QString& folder) const {
    const QString view = QStringLiteral(
        "The hospital's data folder %1 has a view named %2 where the program keeps a table, and the view "
        "lacks %3 that this program needs: the program cannot add a column to a view. ");
    return view.arg(QDir::toNativeSeparators(folder), table_,
                    named(QStringLiteral("the column"), QStringLiteral("the columns"), columns_)) +
           kWhatToDo;
}

// Must run before missing tables are created, because new empty ones would hide the loss. The
// names in held must be in capitals, as "DATABASE..TABLE".
void refuseLostTables(sqlite3* db, const QSet<QString>& held) {
    QStringList emptyDatabases;
    for (const DatabaseSchema& schema : hospitalSchema())
        if (holdsNothing(db, schema.database)) emptyDatabases << schema.database;
    // A folder is new only if its record is empty and so is every database. If the record names
    // tables but all databases are empty, everything counts as lost.
    const bool newFolder = held.isEmpty() && emptyDatabases.size() == qsizetype(hospitalSchema().size());
    if (newFolder) return;
    QStringList lostTables;
    for (const DatabaseSchema& schema : hospitalSchema()) {
        // An empty database is reported as a whole, so its tables are not listed again.
        if (emptyDatabases.contains(schema.database)) continue;
        for (const TableSpec& table : schema.spec.tables) {
            const QString name = schema.database + QStringLiteral("..") + table.name;
            // A table in neither the record nor the first set came later, so its absence is no
            // loss.
            const bool kept = held.contains(name.toUpper()) || isFirstTable(schema.database, table.name);
            if (kept && tableColumns(db, schema.database, table.name).isEmpty()) lostTables << name;
        }
    }
    if (!emptyDatabases.isEmpty() || !lostTables.isEmpty()) throw LostTables(emptyDatabases, lostTables);
}

}  // namespace localdb
