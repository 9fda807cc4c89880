// The embedded hospital's schema is written as SQL Server DDL (what the
// hospital's server has); this reads that text and speaks it as SQLite DDL.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace localdb {

struct ColumnSpec {
    QString name;
    QString type;  // as declared: "varchar(10)", "money", "decimal(12,2)"
    bool identity = false;
    bool notNull = false;
    bool primaryKey = false;
    QString defaultValue;  // a literal as written, empty when none

    bool isText() const;
    // The column as SQLite declares it inside CREATE TABLE.
    QString sqliteDefinition() const;
    // The column as ALTER TABLE ADD COLUMN can take it (no key, NOT NULL only with a default).
    QString sqliteAddDefinition() const;
};

struct TableSpec {
    QString name;
    std::vector<ColumnSpec> columns;
    QStringList primaryKey;  // a table-level key, empty when a column carries it

    QString sqliteCreate(const QString& database) const;
};

struct IndexSpec {
    QString name;
    QString table;
    bool unique = false;
    QStringList columns;
    QString where;  // a partial index's condition in SQLite's words; empty for none

    QString sqliteCreate(const QString& database) const;
};

struct SchemaSpec {
    std::vector<TableSpec> tables;
    std::vector<IndexSpec> indexes;
};

// Reads CREATE TABLE and CREATE INDEX statements; throws db::Error naming
// what it cannot read, so a typo in a schema file fails loudly.
SchemaSpec parseSchema(const QString& tsqlDdl);

// "name" with inner quotes doubled.
QString sqliteName(const QString& name);

}  // namespace localdb
