// The T-SQL runtime inside the embedded database: the functions the dialect
// layer's translation calls (tsql_add, tsql_convert, tsql_datediff...), the
// TSQL collation, and T-SQL's LIKE and SUM in place of SQLite's own.
#pragma once

struct sqlite3;

namespace db {

// Cheap enough to call on every new connection.
void registerTsqlFunctions(sqlite3* db);

}  // namespace db
