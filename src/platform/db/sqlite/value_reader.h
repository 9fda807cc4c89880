// Reads SQLite rows into db::Values of the kinds SQL Server would give,
// guided by each column's declared type.
#pragma once

#include "../result_set.h"

#include <vector>

struct sqlite3_stmt;

namespace db {

// "money", "DECIMAL(18,2)", "datetime", "bit", "int", "varchar(10)"... -> Kind; Text when unknown.
Kind kindOfDeclaredType(const char* declared);
// The declared kind of each result column of a prepared statement (Kind::Null: none declared).
std::vector<Kind> declaredKinds(sqlite3_stmt* stmt);

class ValueReader {
public:
    ValueReader(sqlite3_stmt* stmt, const std::vector<Kind>& declaredKinds);
    // Reads the current row into a new row of `rows`.
    void readRow(Rows& rows);
    // Column names and kinds; a column without a declared type takes the kind
    // of its first non-NULL value.
    std::vector<Column> columns() const;

private:
    Value read(int column);

    sqlite3_stmt* stmt_;
    const std::vector<Kind>& declared_;  // Kind::Null when the column has no declared type
    mutable std::vector<Kind> seen_;
};

}  // namespace db
