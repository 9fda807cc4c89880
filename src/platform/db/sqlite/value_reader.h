// Reads SQLite rows into db::Values of the kinds SQL Server would give,
// guided by each column's declared type.
#pragma once

#include "../result_set.h"

#include <QString>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3_stmt;

namespace db {

// "money", "DECIMAL(18,2)", "datetime", "bit", "int", "varchar(10)"... -> Kind; Text when unknown.
Kind kindOfDeclaredType(const char* declared);
// A prepared statement's result columns, worked out once per statement: the
// names a recordset is given each run and the declared kinds (Kind::Null:
// none declared), with the column list its last run gave, which the next run
// shares when its kinds come out the same, and the number of rows it gave.
struct ResultShape {
    std::vector<QString> names;
    std::vector<Kind> declared;
    Columns lastColumns;
    std::size_t lastRowCount = 0;
    std::vector<Kind> seen;  // a run's first kinds met, room kept from run to run
    std::string utf8Names;   // the names as SQLite gives them, each ended by a NUL
};

// Column names as text, each made once: the statements sent once each (a
// literal in each) name the same columns again and again.
class ColumnNames {
public:
    const QString& operator()(const char* utf8);

private:
    std::unordered_map<std::string, QString> names_;
};

ResultShape resultShape(sqlite3_stmt* stmt, ColumnNames& names);
// Whether `stmt` gives the columns `shape` was worked out for (names and
// declared kinds alike), so a statement sent once can run on another's shape.
bool hasShape(sqlite3_stmt* stmt, const ResultShape& shape);

class ValueReader {
public:
    ValueReader(sqlite3_stmt* stmt, ResultShape& shape);
    // Room in `rows` for as many rows as the statement's last run gave: a
    // long result is read into one block, not a block grown by copying.
    void reserveAsLastRun(Rows& rows) const;
    // Reads the current row into a new row of `rows`.
    void readRow(Rows& rows);
    // The rows read: their number kept for the next run, room they did not use given back.
    void finish(Rows& rows);
    // Column names and kinds; a column without a declared type takes the kind
    // of its first non-NULL value. The shape's last list when the kinds are
    // the same, else a new one that the shape keeps for the next run.
    Columns columns();

private:
    Value read(int column);

    sqlite3_stmt* stmt_;
    ResultShape& shape_;
    const std::vector<Kind>& declared_;  // Kind::Null when the column has no declared type
    std::vector<Kind>& seen_;
};

}  // namespace db
