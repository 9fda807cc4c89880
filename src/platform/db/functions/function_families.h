// One registration per family of functions; registerTsqlFunctions calls them all.
#pragma once

#include <sqlite3.h>

#include <string_view>

namespace db::sqlfunc {

void registerCollationAndLike(sqlite3* db);
void registerStringFunctions(sqlite3* db);
void registerDateFunctions(sqlite3* db);
void registerConversionFunctions(sqlite3* db);
void registerArithmeticFunctions(sqlite3* db);
void registerAggregates(sqlite3* db);
void registerSessionFunctions(sqlite3* db);

// The TSQL collation's order: case folded, compared as if the shorter text
// were padded with blanks, so 'ABC ' = 'abc' and the order stays total.
int compareTsqlText(std::string_view a, std::string_view b);

}  // namespace db::sqlfunc
