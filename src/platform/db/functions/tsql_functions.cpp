/*
 * Sets up one SQLite connection for translated T-SQL by passing its handle to each family's
 * registration function in turn.
 */
#include "tsql_functions.h"

#include "function_families.h"

namespace db {

void registerTsqlFunctions(sqlite3* db) {
    sqlfunc::registerCollationAndLike(db);
    sqlfunc::registerStringFunctions(db);
    sqlfunc::registerDateFunctions(db);
    sqlfunc::registerConversionFunctions(db);
    sqlfunc::registerArithmeticFunctions(db);
    sqlfunc::registerAggregates(db);
    sqlfunc::registerSessionFunctions(db);
}

}  // namespace db
