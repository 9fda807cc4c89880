// ODBC's SQL types mapped to the value kinds the embedded backend gives, and
// the reading and binding forms of each.
#pragma once

#include "../value.h"

#include <sql.h>
#include <sqlext.h>

#include <QDateTime>

namespace db::odbc {

Kind kindOfSqlType(SQLSMALLINT sqlType);

// One field of the current row, read as its column's kind (NULL stays NULL).
Value readField(SQLHSTMT stmt, SQLUSMALLINT column, Kind kind);

// The text form drivers give for decimal and money, read exactly; throws db::Error
// when it does not fit the program's decimal.
Decimal decimalFromDriverText(const QString& text);

QDateTime dateTimeFromTimestamp(const SQL_TIMESTAMP_STRUCT& timestamp);
SQL_TIMESTAMP_STRUCT timestampFromDateTime(const QDateTime& when);

}  // namespace db::odbc
